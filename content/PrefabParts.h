// PrefabParts: the small pieces the object templates are put together from (children, colliders, bodies, clips).
#pragma once

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <initializer_list>
#include <string>
#include <utility>

namespace content {

/// Draw orders of the puzzle's world pieces, back to front (the level's tile map draws at 0).
struct SortingOrders {
    static constexpr int BACKGROUND = -100;
    static constexpr int FLOOR = 1;     ///< unpainted floor over the paint of the tile map
    static constexpr int CELL_ART = 2;  ///< shifters, teleports, timer walls, blocks, cannons, lava
    static constexpr int SPIKES = 3;
    static constexpr int COIN = 4;
    static constexpr int MOVING_HAZARD = 6; ///< skulls, bullets and their bursts
    static constexpr int TRAIL = 7;
    static constexpr int CHARACTER = 8;
    static constexpr int LANDING = 9;
    static constexpr int HAND = 10;
};

/// Helpers for the template builders; every part is made inside the template's build.
class PrefabParts {
public:
    /// A child object of `parent` at a local position.
    static engine::GameObject& Child(engine::GameObject& parent, const std::string& name, glm::vec3 localPosition = {});
    /// A sprite renderer showing `sprite` ("" for none) at a draw order.
    static engine::SpriteRenderer* Sprite(engine::GameObject& go, const std::string& sprite, int sortingOrder);
    /// An animator with the states in order (the first is the default), each playing "<clipPrefix>_<state>".
    static engine::Animator* States(engine::GameObject& go, const std::string& clipPrefix,
                                    std::initializer_list<const char*> states);
    /// An animator with states playing the clips named beside them, in order (the first is the default).
    static engine::Animator* States(engine::GameObject& go,
                                    std::initializer_list<std::pair<const char*, const char*>> statesAndClips);
    /// A box collider of that size (and offset), trigger or solid.
    static engine::BoxCollider2D* Box(engine::GameObject& go, glm::vec2 size, bool trigger, glm::vec2 offset = {});
    /// A dynamic body without gravity that never turns by itself, moved by setting its velocity.
    static engine::Rigidbody2D* MovedByVelocity(engine::GameObject& go);
    /// Puts the object on the named physics layer (registered at start-up).
    static void OnLayer(engine::GameObject& go, const char* layer);
    /// The mask of the "Wall" layer alone: what slides, bullets and skulls stop at.
    static int WallMask();
};

} // namespace content
