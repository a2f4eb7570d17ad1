// GameSetup: what the game registers once at start-up, before its first scene.
#pragma once

namespace content {

/// Start-up registration. Layers and dump fields are set once per run; the level loader and the templates
/// again whenever engine::Resources has been emptied since.
class GameSetup {
public:
    /// Physics layer of the level's walls and of every cell that blocks a slide.
    static constexpr int WALL_LAYER = 8;
    /// Physics layer of the character.
    static constexpr int PLAYER_LAYER = 9;

    /// Names the physics layers "Wall" and "Player", registers the level tile classes and template loader,
    /// every object template of the puzzle, and the puzzle's `dump state` fields.
    static void Run();
};

} // namespace content
