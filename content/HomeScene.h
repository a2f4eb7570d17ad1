// The "Home" scene: the first scene of the build list, the menu the application opens on.
#pragma once

namespace engine {
class Scene;
}

namespace content {

/// Name of the first scene of the build list.
inline constexpr const char* kHomeScene = "Home";

/// Builds "Home" (see HomeScreen): the main menu with the title and "Play", which loads "GamePlay", an about
/// popup, and the "Main Camera" (tagged "MainCamera").
void BuildHomeScene(engine::Scene& scene);

} // namespace content
