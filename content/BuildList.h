// The game's build list: every scene, by index, with the builder that creates it.
#pragma once

namespace content {

/// Runs the start-up registration (GameSetup), then puts the game's scenes into engine::SceneManager's build
/// list: "Home" first, then "GamePlay" and "Global".
void RegisterBuildList();

} // namespace content
