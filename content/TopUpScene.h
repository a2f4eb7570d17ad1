// The "TopUp" scene: the coin top-up, last of the build list.
#pragma once

namespace engine {
class Scene;
}

namespace content {

/// Name of the top-up scene.
inline constexpr const char* kTopUpScene = "TopUp";

/// Builds "TopUp" (see TopUpScreen) and registers the top-up's `dump state` fields.
void BuildTopUpScene(engine::Scene& scene);

} // namespace content
