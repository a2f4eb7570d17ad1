// The game's build list: every scene, by index, with the builder that creates it.
#pragma once

namespace content {

/// Puts the game's scenes into engine::SceneManager's build list, the first scene first.
void RegisterBuildList();

} // namespace content
