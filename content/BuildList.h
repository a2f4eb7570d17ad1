// The game's build list: every scene, by index, with the builder that creates it.
#pragma once

namespace content {

/// Runs the start-up registration (GameSetup), then puts the game's scenes into engine::SceneManager's build
/// list in its fixed order: 0 "Home", 1 "ShooterMenu", 2..7 "level1".."level6", 8 "levelInfinite",
/// 9 "ShooterSplash", then "GamePlay", "Global" and "TopUp".
void RegisterBuildList();

} // namespace content
