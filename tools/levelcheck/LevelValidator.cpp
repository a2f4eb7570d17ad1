// Structural checks of a level grid.
#include "tools/levelcheck/LevelValidator.h"

#include "puzzle/rules/CellRules.h"
#include "puzzle/rules/LevelSolver.h"
#include "puzzle/rules/SkullPaths.h"
#include "puzzle/rules/SlideRules.h"

#include <fmt/format.h>

#include <array>
#include <optional>

namespace levelcheck {
namespace {

std::string Where(GridCell cell) { return fmt::format("column {} row {}", cell.x, -1 - cell.y); }

// Where a skull flying from `from` the way `way` points turns back, with every rock head attacking (off the
// wall layer, so the skull passes it): the first solid cell that is no rock head; none when the run of cells
// reaches an empty cell or the map's border first, where the skull would fly out of the level for good.
std::optional<GridCell> SkullTurn(const LevelGrid& grid, GridCell from, Direction way) {
    for (GridCell at = SlideRules::Step(from, way);; at = SlideRules::Step(at, way)) {
        const std::optional<CellKind> kind = grid.At(at);
        if (!kind) return std::nullopt;
        if (CellRules::IsSolid(*kind) && *kind != CellKind::ROCK_HEAD) return at;
    }
}

} // namespace

std::vector<std::string> LevelValidator::Check(const LevelGrid& grid, const SizeLimit& limit) {
    std::vector<std::string> problems;
    if ((limit.maxWidth > 0 && grid.Width() > limit.maxWidth) || (limit.maxHeight > 0 && grid.Height() > limit.maxHeight))
        problems.push_back(fmt::format("the map is {} x {} cells, larger than {} x {}", grid.Width(), grid.Height(),
                                       limit.maxWidth, limit.maxHeight));

    const std::vector<GridCell> starts = grid.CellsOf(CellKind::STARTING_TILE);
    if (starts.size() != 1) problems.push_back(fmt::format("the map has {} start cells, not one", starts.size()));
    const SkullPaths skullPaths(grid);
    for (GridCell start : starts) {
        if (SlideRules::IsSpikeRow(grid, start))
            problems.push_back("the start cell at " + Where(start) + " is beside a spike block");
        if (skullPaths.OnAny(start))
            problems.push_back("the start cell at " + Where(start) + " lies on a skull's path");
    }

    // A skull's path is bounded by walls, resting rock heads among them; an attacking rock head lets it through,
    // so what lies behind one bounds the path too.
    for (int i = 0; i < grid.CellCount(); ++i) {
        const GridCell cell = grid.CellAt(i);
        const std::optional<CellKind> kind = grid.At(cell);
        if (!kind || !CellRules::IsSkull(*kind)) continue;
        const bool across = *kind == CellKind::SKULL_FLYING_LEFT || *kind == CellKind::SKULL_FLYING_RIGHT;
        for (Direction way : across ? std::array{Direction::LEFT, Direction::RIGHT} : std::array{Direction::UP, Direction::DOWN})
            if (!SkullTurn(grid, cell, way))
                problems.push_back(fmt::format("the skull at {} flies {} out of the level past an attacking rock head "
                                               "or an open edge", Where(cell), DirectionName(way)));
    }

    for (int v = 0; v < kCellKindCount; ++v) {
        const CellKind kind = static_cast<CellKind>(v);
        if (!CellRules::IsTeleport(kind)) continue;
        const size_t count = grid.CellsOf(kind).size();
        if (count != 0 && count != 2)
            problems.push_back(fmt::format("{} is on {} cells, not two", CellRules::Name(kind), count));
    }

    for (int i = 0; i < grid.CellCount(); ++i) {
        const GridCell cell = grid.CellAt(i);
        const std::optional<CellKind> kind = grid.At(cell);
        if (!kind || !CellRules::IsWalkable(*kind)) continue;
        for (Direction d : kDirections) {
            const GridCell next = SlideRules::Step(cell, d);
            if (!grid.Contains(next)) {
                problems.push_back(fmt::format("the walkable cell at {} is on the map's border", Where(cell)));
                break;
            }
            if (!grid.At(next)) {
                problems.push_back(fmt::format("the walkable cell at {} touches the empty cell at {}", Where(cell),
                                               Where(next)));
                break;
            }
        }
    }

    if (starts.size() == 1) {
        const LevelSolver solver(grid);
        for (const auto& [cell, direction] : solver.EndlessSwipes())
            problems.push_back(fmt::format("the swipe {} from {} never stops: shifters or teleports send the "
                                           "character round for ever", DirectionName(direction), Where(cell)));
        for (GridCell cell : solver.Unreachable())
            problems.push_back(fmt::format("the {} cell at {} cannot be reached", CellRules::Name(*grid.At(cell)),
                                           Where(cell)));
    }
    return problems;
}

} // namespace levelcheck
