// GlobalScene: the "Global" scene, loaded once per run next to the first "GamePlay", holding what outlives levels.
#pragma once

namespace engine {
class Scene;
}

namespace content {

/// Name of the run-wide scene.
inline constexpr const char* kGlobalScene = "Global";

/// Builds "Global": the frame-rate setting, which keeps itself across scene loads.
void BuildGlobalScene(engine::Scene& scene);

} // namespace content
