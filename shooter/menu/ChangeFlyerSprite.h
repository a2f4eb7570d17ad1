// ChangeFlyerSprite: puts the chosen ship skin on a level scene's ship.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"

/// On the ship of every level scene: before its first frame the ship's renderer shows the skin chosen on
/// the menu (SelectFlyer). Without a SelectFlyer (a level opened straight away) the ship keeps its picture.
class ChangeFlyerSprite : public engine::Behaviour {
public:
    /// The ship's sprite renderer (scene data).
    engine::Ref<engine::SpriteRenderer> flyer;

    /// Shows the chosen skin on `flyer`.
    void Start() override;
};
