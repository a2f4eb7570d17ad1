// How one swipe moves the character over a level when every hazard is at rest: the slide rules that the
// checker solves with and that a replay of a solution through the game can compare against.
#pragma once

#include "puzzle/rules/Direction.h"
#include "puzzle/rules/LevelGrid.h"

#include <optional>
#include <string>
#include <vector>

namespace levelcheck {

/// How a slide ends.
enum class SlideEnd {
    Stopped,    ///< the character stands at `stop`
    OnSpikes,   ///< it stands at `stop`, a spike row: the spikes come out 0.5 s later
    Died,       ///< it slid into the death zone at `stop`
    Escaped,    ///< it slid into `stop`, an empty cell or one past the map's edge, and out of the level
    Endless,    ///< shifters or teleports send it round for ever
    SkullPath,  ///< it would stand on a skull's path at `stop`, or slide into `stop` along one or across one
                ///< that cannot be crossed, or across a second one
};

/// The outcome of one swipe.
struct SlideResult {
    SlideEnd end = SlideEnd::Stopped;
    GridCell stop;                  ///< where it ends (see SlideEnd)
    std::vector<GridCell> path;     ///< every cell it passed, in order, the cell it started on first
    std::vector<GridCell> turns;    ///< the shifters it stopped in and turned at, in order

    /// True when the character is left standing where it is safe.
    bool Safe() const { return end == SlideEnd::Stopped; }
};

/// The outcome of a line of swipes from the start cell.
struct ReplayResult {
    bool complete = false;              ///< every paintable cell is painted when the last swipe ends
    int swipesPlayed = 0;               ///< swipes carried out before the end or a failure
    std::vector<GridCell> stops;        ///< where the character stood after each swipe
    std::vector<GridCell> unpainted;    ///< paintable cells left, in scan order
    std::string failure;                ///< why the line failed, empty when it did not
};

/// The slide rules. The character slides one cell at a time; each cell it passes is painted when paintable;
/// it stops in front of a solid cell or a closed shifter side; a teleport puts it on its partner (the other
/// cell of the kind, in the loader's scan order), from where it slides on the same way and does not jump
/// back until it has left that cell; a shifter entered through an open side stops it and it slides on in
/// the shifted direction. Coins, cannon shots, spike rows passed and timer walls change nothing.
///
/// Skulls shuttle along their paths (SkullPaths): a swipe that stops on a path, slides along one, crosses one
/// that cannot be crossed or crosses two is not safe.
class SlideRules {
public:
    /// Slides from `from` in `direction`.
    static SlideResult Slide(const LevelGrid& grid, GridCell from, Direction direction);
    /// Plays the swipes from the start cell and says whether they paint the level completely. A swipe that
    /// does not end safely fails the line.
    static ReplayResult Play(const LevelGrid& grid, const std::vector<Direction>& swipes);

    /// True for a plain floor or start cell beside a spike block: the block arms a spike row there.
    static bool IsSpikeRow(const LevelGrid& grid, GridCell cell);
    /// The cell a teleport sends the character to; none for a lone teleport (which acts as plain floor)
    /// and for any other kind.
    static std::optional<GridCell> TeleportPartner(const LevelGrid& grid, GridCell cell);
    /// The neighbour of a cell in a direction.
    static GridCell Step(GridCell cell, Direction direction);
    /// A line of directions as "RIGHT UP LEFT DOWN".
    static std::string Format(const std::vector<Direction>& swipes);
    /// Reads "RIGHT UP LEFT DOWN" (any case, commas or spaces between); none when a word is no direction.
    static std::optional<std::vector<Direction>> Parse(const std::string& text);
};

} // namespace levelcheck
