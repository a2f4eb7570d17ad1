// The shooter's menu scene "ShooterMenu" (build index 1): coins, gems, ship skins and the level map.
#pragma once

namespace engine {
class Scene;
}

namespace content {

/// Name of the shooter's menu scene; the shooter's own rules load it as build index 1.
inline constexpr const char* kShooterMenuScene = "ShooterMenu";

/// Builds "ShooterMenu".
void BuildShooterMenuScene(engine::Scene& scene);

} // namespace content
