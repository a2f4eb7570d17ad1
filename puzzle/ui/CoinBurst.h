// CoinBurst: a short spray of small coins from one point of the screen, the celebration of coins won.
#pragma once

#include <glm/vec2.hpp>

#include <memory>

namespace engine {
class Sprite;
class Transform;
} // namespace engine

namespace Kelvo::Trezmo::UI {

/// Spawns `count` small coin images under `parent` at `at` (screen pixels), flings them outwards in a ring
/// and fades them out; each removes itself when its 0.5 s are over.
class CoinBurst {
public:
    /// Seconds a burst lasts.
    static constexpr float SECONDS = 0.5f;

    /// Starts one burst.
    static void Play(engine::Transform* parent, glm::vec2 at, const std::shared_ptr<engine::Sprite>& coin, int count);
};

} // namespace Kelvo::Trezmo::UI
