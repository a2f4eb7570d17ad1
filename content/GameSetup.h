// GameSetup: what the game registers once at start-up, before its first scene.
#pragma once

namespace content {

/// Start-up registration, done once per run (later calls only register the templates again).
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
