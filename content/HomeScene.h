// The "Home" scene: for now a placeholder first scene with only the main camera, until the real one lands.
#pragma once

namespace engine {
class Scene;
}

namespace content {

/// Name of the first scene of the build list.
inline constexpr const char* kHomeScene = "Home";

/// Builds the placeholder "Home" scene: one "Main Camera" (tagged "MainCamera") looking at the origin, and a
/// "Tap to play" hint; a tap anywhere loads "GamePlay".
void BuildHomeScene(engine::Scene& scene);

} // namespace content
