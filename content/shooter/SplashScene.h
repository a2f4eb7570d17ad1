// The shooter's splash scene "ShooterSplash": the title and a progress bar, then the menu.
#pragma once

namespace engine {
class Scene;
}

namespace content {

/// Name of the shooter's splash scene, the way in from Home.
inline constexpr const char* kShooterSplashScene = "ShooterSplash";

/// Builds "ShooterSplash": a `splash` whose progress bar fills in three seconds, then build index 1 loads.
void BuildShooterSplashScene(engine::Scene& scene);

} // namespace content
