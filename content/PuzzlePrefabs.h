// PuzzlePrefabs: the templates of the puzzle's pieces that are not cells: coin, landing effect, character, hand.
#pragma once

#include "engine/object/Prefab.h"

namespace content {

/// Templates registered with engine::Resources under "Prefabs/<Name>" ("Prefabs/Coin", "Prefabs/Player"...).
class PuzzlePrefabs {
public:
    static constexpr const char* COIN = "Prefabs/Coin";
    static constexpr const char* LANDING_EFFECT = "Prefabs/LandingEffect";
    static constexpr const char* PLAYER = "Prefabs/Player";
    static constexpr const char* TUTORIAL_HAND = "Prefabs/TutorialHand";
    static constexpr const char* SPIKE_ROW = "Prefabs/SpikeRow";
    static constexpr const char* CANNON_BULLET = "Prefabs/CannonBullet";

    /// The coin (tag "Coin"): animator "idle", "collected" (which turns its collider off and hides it),
    /// a small trigger box and the Coin component.
    static engine::PrefabPtr Coin();
    /// The landing puff (tag "Landing Effect"), with the six frames of the clip "landing_effect_show".
    static engine::PrefabPtr LandingEffect();
    /// The character (tag "Player", layer "Player"): facade, movement, input and display, a dynamic body
    /// moved by velocity, a trigger box and a motion trail.
    static engine::PrefabPtr Player();
    /// The tutorial hand with its particle trail.
    static engine::PrefabPtr TutorialHand();
    /// Registers these and every cell template (CellPrefabs).
    static void RegisterAll();
};

} // namespace content
