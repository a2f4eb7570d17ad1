// GUITransition: the full-screen black fade between levels.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/RefField.h"

#include "engine/ui/Image.h"

#include <functional>

namespace Kelvo::Trezmo::UI {

/// Fades an image covering the screen in (to black) and out, 0.5 s each way. While it is not fully faded out it
/// takes every press, so nothing hidden under it can be pressed.
class GUITransition : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// Seconds of one fade.
    static constexpr float FADE_DURATION = 0.5f;
    /// Id of the fade tween, stopped before a new fade starts.
    static constexpr const char* FADE_TWEEN_ID = "gui_transition_fade";

    /// The image covering the screen (scene data).
    Kelvo::RefField<engine::Image> m_TransitionImage;

    /// The image becomes opaque black, so the scene starts covered.
    void Configure();
    /// Fades the image's alpha to 1, then calls onComplete (when given).
    void Show(std::function<void()> onComplete);
    /// Fades the image's alpha to 0, then calls onComplete (when given).
    void Hide(std::function<void()> onComplete);

private:
    void FadeTo(float alpha, std::function<void()> onComplete);
};

} // namespace Kelvo::Trezmo::UI
