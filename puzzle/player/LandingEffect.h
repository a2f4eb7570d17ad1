// LandingEffect: the pooled dust puff shown on the face of the wall the character lands on.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/Field.h"
#include "core/RefField.h"
#include "puzzle/flow/SpriteAnimationData.h"

#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Routine.h"

#include <functional>

namespace Kelvo::Trezmo::Player {

/// Plays its frames once and reports the end; the movement then deactivates it, returning it to the pool.
/// Its object carries the tag "Landing Effect".
class LandingEffect : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// The effect's sprite renderer (scene data).
    Kelvo::RefField<engine::SpriteRenderer> m_Renderer;
    /// Its frames and seconds per frame (scene data).
    Kelvo::Field<Kelvo::Trezmo::SpriteAnimationData> m_AnimationData;

    /// The effect's transform, cached on first use.
    engine::Transform& VTransform();
    /// Before the first frame: hidden (unless a Show already began).
    void Start() override;
    /// Shows each frame for the animation rate, then hides and calls onCompleted (when given).
    void Show(std::function<void()> onCompleted);
    /// Removes the sprite.
    void Hide();

private:
    engine::Routine DoAnimate(std::function<void()> onCompleted);

    Kelvo::RefField<engine::Transform> m_Transform;
    // True while Show plays, so the first activation's Start does not hide the first frame.
    bool m_Showing = false;
};

} // namespace Kelvo::Trezmo::Player
