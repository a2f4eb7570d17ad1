// The static slide rules: one swipe cell by cell, and a line of swipes from the start.
#include "puzzle/rules/SlideRules.h"

#include "puzzle/rules/CellRules.h"
#include "puzzle/rules/SkullPaths.h"

#include <set>
#include <sstream>
#include <tuple>

namespace levelcheck {

GridCell SlideRules::Step(GridCell cell, Direction direction) {
    return {cell.x + DirectionDx(direction), cell.y + DirectionDy(direction)};
}

// Only FILLABLE_TILE and STARTING_TILE cells qualify. A shifter or teleport beside a spike block
// is not a spike row, so stopping there stays an ordinary stop.
bool SlideRules::IsSpikeRow(const LevelGrid& grid, GridCell cell) {
    const std::optional<CellKind> kind = grid.At(cell);
    if (!kind || (*kind != CellKind::FILLABLE_TILE && *kind != CellKind::STARTING_TILE)) return false;
    // A neighbour with no kind compares unequal to SPIKE, so cells at the map's edge need no
    // bounds check here.
    for (Direction d : kDirections)
        if (grid.At(Step(cell, d)) == CellKind::SPIKE) return true;
    return false;
}

std::optional<GridCell> SlideRules::TeleportPartner(const LevelGrid& grid, GridCell cell) {
    const std::optional<CellKind> kind = grid.At(cell);
    if (!kind || !CellRules::IsTeleport(*kind)) return std::nullopt;
    const std::vector<GridCell> pair = grid.CellsOf(*kind);
    if (pair.size() < 2) return std::nullopt;
    // With three or more cells of one kind the first two lead to each other, and each later one
    // leads to the first.
    return pair[0] == cell ? pair[1] : pair[0];
}

SlideResult SlideRules::Slide(const LevelGrid& grid, GridCell from, Direction direction) {
    SlideResult result;
    // This must come before the dereferences of `grid.At(from)` below. The path stays empty, so
    // Play has no cell to index for such a slide.
    if (!grid.At(from)) {
        result.end = SlideEnd::Escaped;
        result.stop = from;
        return result;
    }
    GridCell cur = from;
    Direction dir = direction;
    // Standing on a teleport means having come out of it, so it does not fire until left.
    int lock = CellRules::IsTeleport(*grid.At(from)) ? grid.IndexOf(from) : -1;
    bool entered = false;   // true once the slide has moved into `cur` (a shifter stood on does not turn)
    // Cell, direction and the two flags give a finite number of keys, so a slide that never leaves
    // the loop otherwise must repeat one and end as Endless.
    std::set<std::tuple<int, int, bool, bool>> seen;
    const SkullPaths skulls(grid);
    int crossed = -1;  // the skull path this slide crosses, once it has
    // Whether moving into `cell` the way `dir` points meets a skull: along its path, onto one that cannot be
    // crossed, or onto a second path in one slide.
    const auto meetsSkull = [&](GridCell from, GridCell cell, Direction way) {
        const bool across = way == Direction::LEFT || way == Direction::RIGHT;
        const int along = across ? skulls.Across(cell) : skulls.UpDown(cell);
        // Both cells lie on the same path running the way of travel, so this step slides along it.
        // Moving RIGHT compares the Across paths, moving UP the UpDown ones.
        if (along >= 0 && along == (across ? skulls.Across(from) : skulls.UpDown(from))) return true;
        for (int path : {skulls.Across(cell), skulls.UpDown(cell)}) {
            if (path < 0 || path == along) continue;
            // Meeting the crossed path again, say after a turn, is allowed; only a different path
            // counts as a second one.
            if (!skulls.paths()[static_cast<size_t>(path)].Crossable() || (crossed >= 0 && crossed != path)) return true;
            crossed = path;
        }
        // Entering a crossable path that runs the way of travel passes here. A further step along
        // it fails the first test, and stopping on it is caught by the `OnAny` check.
        return along >= 0 && !skulls.paths()[static_cast<size_t>(along)].Crossable();
    };

    for (;;) {
        if (!seen.insert({grid.IndexOf(cur), static_cast<int>(dir), lock >= 0, entered}).second) {
            result.end = SlideEnd::Endless;
            result.stop = cur;
            return result;
        }
        result.path.push_back(cur);
        const CellKind kind = *grid.At(cur);
        // The lock ends as soon as the slide stands elsewhere, so a later return to that teleport
        // fires it again.
        if (lock != grid.IndexOf(cur)) lock = -1;
        if (CellRules::IsTeleport(kind) && lock < 0) {
            if (const std::optional<GridCell> partner = TeleportPartner(grid, cur)) {
                cur = *partner;
                // Locking the partner keeps the next pass from jumping straight back. From A to B,
                // the next pass adds B to the path, finds the lock on B and slides on in the
                // unchanged direction.
                lock = grid.IndexOf(cur);
                entered = true;
                continue;
            }
        }
        if (entered && CellRules::IsShifter(kind)) {
            // Only an open side lets a slide in, and the deflector beyond it stops the slide here.
            result.turns.push_back(cur);
            dir = CellRules::ShiftDirection(kind, dir);
        }
        entered = false;
        const GridCell next = Step(cur, dir);
        const std::optional<CellKind> nextKind = grid.At(next);
        // The barrier can belong to either cell. A move RIGHT tests the RIGHT side of the current
        // cell, then the LEFT side of the next one.
        bool blocked = CellRules::IsSideClosed(kind, dir);
        if (!blocked && nextKind)
            blocked = CellRules::IsSolid(*nextKind) || CellRules::IsSideClosed(*nextKind, Opposite(dir));
        if (blocked) {
            // A skull path outranks a spike row when a cell is both. A swipe blocked at once also
            // ends here, with `stop` equal to `from`.
            result.end = skulls.OnAny(cur)      ? SlideEnd::SkullPath
                         : IsSpikeRow(grid, cur) ? SlideEnd::OnSpikes
                                                 : SlideEnd::Stopped;
            result.stop = cur;
            return result;
        }
        // Tested after `blocked`, so a closed side at the map's edge stops the slide instead of
        // letting it escape.
        if (!nextKind) {
            result.end = SlideEnd::Escaped;
            result.stop = next;
            return result;
        }
        if (CellRules::IsDeadly(*nextKind)) {
            result.end = SlideEnd::Died;
            result.stop = next;
            return result;
        }
        // The call also records the crossed path, so it must run once per step, and only for a
        // step that is not blocked.
        if (meetsSkull(cur, next, dir)) {
            result.end = SlideEnd::SkullPath;
            result.stop = next;
            return result;
        }
        cur = next;
        entered = true;
    }
}

ReplayResult SlideRules::Play(const LevelGrid& grid, const std::vector<Direction>& swipes) {
    ReplayResult replay;
    const std::optional<GridCell> start = grid.Start();
    if (!start) {
        replay.failure = "the map has no start cell";
        return replay;
    }
    // The start cell is painted only through the first slide's path, so an empty line of swipes
    // leaves it unpainted.
    std::vector<bool> painted(static_cast<size_t>(grid.CellCount()), false);
    GridCell at = *start;
    for (Direction swipe : swipes) {
        const SlideResult slide = Slide(grid, at, swipe);
        // Cells are marked before the safety check, so those passed by a failing swipe do not show
        // up in `unpainted`.
        for (GridCell cell : slide.path) painted[static_cast<size_t>(grid.IndexOf(cell))] = true;
        if (!slide.Safe()) {
            // Indexed by the value of SlideEnd, so the texts must keep the enum's order: Died is 2
            // and picks "slides into a death zone".
            static const char* const kWhy[] = {"stops", "stops on a spike row", "slides into a death zone",
                                               "slides out of the level", "never stops",
                                               "meets a skull's path (stops on it or slides along it)"};
            // Swipes are numbered from 1 in the text: with two played, the failing one is "swipe
            // 3".
            replay.failure = "swipe " + std::to_string(replay.swipesPlayed + 1) + " (" + DirectionName(swipe) +
                             ") " + kWhy[static_cast<int>(slide.end)];
            break;
        }
        at = slide.stop;
        replay.stops.push_back(at);
        ++replay.swipesPlayed;
    }
    for (int i = 0; i < grid.CellCount(); ++i) {
        const GridCell cell = grid.CellAt(i);
        const std::optional<CellKind> kind = grid.At(cell);
        if (kind && CellRules::IsPaintable(*kind) && !painted[static_cast<size_t>(i)]) replay.unpainted.push_back(cell);
    }
    // Cells left over set no failure text, so a line can end with `failure` empty and `complete`
    // false.
    replay.complete = replay.failure.empty() && replay.unpainted.empty();
    return replay;
}

std::string SlideRules::Format(const std::vector<Direction>& swipes) {
    std::string line;
    for (Direction d : swipes) {
        if (!line.empty()) line += ' ';
        line += DirectionName(d);
    }
    return line;
}

std::optional<std::vector<Direction>> SlideRules::Parse(const std::string& text) {
    // Commas become spaces and the stream skips runs of them, so "RIGHT, UP" gives two words. Text
    // without words gives an empty list, not none.
    std::string spaced = text;
    for (char& c : spaced)
        if (c == ',') c = ' ';
    std::istringstream words(spaced);
    std::vector<Direction> swipes;
    for (std::string word; words >> word;) {
        const std::optional<Direction> d = ParseDirection(word);
        if (!d) return std::nullopt;
        swipes.push_back(*d);
    }
    return swipes;
}

} // namespace levelcheck
