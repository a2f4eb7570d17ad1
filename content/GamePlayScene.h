// GamePlayScene: the "GamePlay" scene, where one level of the puzzle is played.
#pragma once

namespace engine {
class Scene;
}

namespace content {

/// Name of the puzzle's scene.
inline constexpr const char* kGamePlayScene = "GamePlay";

/// Builds "GamePlay": camera, background, game manager, level loader, character, tutorial hand, sound
/// manager, object pooler with the landing effect, event system and the screens.
void BuildGamePlayScene(engine::Scene& scene);

} // namespace content
