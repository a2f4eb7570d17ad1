// Random candidate maps and the choice among those the solver accepts.
#include "tools/levelcheck/generator/LevelGenerator.h"

#include "puzzle/rules/CellRules.h"
#include "tools/levelcheck/LevelValidator.h"
#include "puzzle/rules/SlideRules.h"

#include <algorithm>
#include <random>

namespace levelgen {
namespace {

using levelcheck::CellKind;
using levelcheck::CellRules;
using levelcheck::Direction;
using levelcheck::GridCell;
using levelcheck::LevelGrid;
using levelcheck::SlideRules;

// A small generator of our own, so the same seed gives the same maps with any standard library.
class Dice {
public:
    explicit Dice(uint32_t seed) : m_State(seed * 2654435761u + 1) {}
    uint32_t Next() {
        m_State ^= m_State << 13;
        m_State ^= m_State >> 17;
        m_State ^= m_State << 5;
        return m_State;
    }
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n)); }
    bool Chance(double p) { return (Next() % 1000000u) < p * 1000000.0; }

private:
    uint32_t m_State;
};

bool IsFloor(const LevelGrid& grid, GridCell cell) { return grid.At(cell) == CellKind::FILLABLE_TILE; }

bool Walkable(const LevelGrid& grid, GridCell cell) {
    const std::optional<CellKind> kind = grid.At(cell);
    return kind && CellRules::IsWalkable(*kind);
}

bool Inner(const LevelGrid& grid, GridCell cell) {
    return cell.x > 0 && cell.x < grid.Width() - 1 && cell.y < -1 && cell.y > -grid.Height();
}

std::vector<GridCell> Cells(const LevelGrid& grid, bool (*want)(const LevelGrid&, GridCell)) {
    std::vector<GridCell> cells;
    for (int i = 0; i < grid.CellCount(); ++i)
        if (want(grid, grid.CellAt(i))) cells.push_back(grid.CellAt(i));
    return cells;
}

// Floor cells away from the start, so hazards never sit on it.
bool FreeFloor(const LevelGrid& grid, GridCell cell) {
    if (!IsFloor(grid, cell)) return false;
    for (Direction d : levelcheck::kDirections)
        if (grid.At(SlideRules::Step(cell, d)) == CellKind::STARTING_TILE) return false;
    return true;
}

// Wall cells (the outer ring's corners excepted) beside a floor cell: room for a block that does something.
bool WallByFloor(const LevelGrid& grid, GridCell cell) {
    if (grid.At(cell) != CellKind::WALL) return false;
    const bool corner = (cell.x == 0 || cell.x == grid.Width() - 1) && (cell.y == -1 || cell.y == -grid.Height());
    if (corner) return false;
    for (Direction d : levelcheck::kDirections)
        if (IsFloor(grid, SlideRules::Step(cell, d))) return true;
    return false;
}

std::optional<GridCell> Pick(Dice& dice, const LevelGrid& grid, bool (*want)(const LevelGrid&, GridCell)) {
    const std::vector<GridCell> cells = Cells(grid, want);
    if (cells.empty()) return std::nullopt;
    return cells[static_cast<size_t>(dice.Below(static_cast<int>(cells.size())))];
}

// A direction from the cell towards walkable floor, picked at random among those there are.
std::optional<Direction> TowardsFloor(Dice& dice, const LevelGrid& grid, GridCell cell) {
    std::vector<Direction> open;
    for (Direction d : levelcheck::kDirections)
        if (Walkable(grid, SlideRules::Step(cell, d))) open.push_back(d);
    if (open.empty()) return std::nullopt;
    return open[static_cast<size_t>(dice.Below(static_cast<int>(open.size())))];
}

CellKind CannonFacing(Direction d) {
    switch (d) {
    case Direction::RIGHT: return CellKind::CANNON_FIRE_RIGHT;
    case Direction::LEFT: return CellKind::CANNON_FIRE_LEFT;
    case Direction::UP: return CellKind::CANNON_FIRE_UP;
    case Direction::DOWN: return CellKind::CANNON_FIRE_DOWN;
    }
    return CellKind::CANNON_FIRE_UP;
}

CellKind SkullFlying(Direction d) {
    switch (d) {
    case Direction::RIGHT: return CellKind::SKULL_FLYING_RIGHT;
    case Direction::LEFT: return CellKind::SKULL_FLYING_LEFT;
    case Direction::UP: return CellKind::SKULL_FLYING_UP;
    case Direction::DOWN: return CellKind::SKULL_FLYING_DOWN;
    }
    return CellKind::SKULL_FLYING_UP;
}

int Paintable(const LevelGrid& grid) {
    int n = 0;
    for (int i = 0; i < grid.CellCount(); ++i) {
        const std::optional<CellKind> kind = grid.At(grid.CellAt(i));
        n += kind && CellRules::IsPaintable(*kind) ? 1 : 0;
    }
    return n;
}

// Walls in the cells no swipe reaches; walling them changes no swipe, since none ever enters them. A teleport
// of which one cell is out of reach turns back into floor on both cells and is looked at again.
void WallInUnreachable(LevelGrid& grid) {
    for (;;) {
        const std::vector<GridCell> unreachable = levelcheck::LevelSolver(grid).Unreachable();
        if (unreachable.empty()) return;
        for (GridCell cell : unreachable) {
            const CellKind kind = *grid.At(cell);
            if (!CellRules::IsTeleport(kind)) {
                grid.Set(cell, CellKind::WALL);
                continue;
            }
            for (GridCell end : grid.CellsOf(kind)) grid.Set(end, CellKind::FILLABLE_TILE);
        }
    }
}

// Puts `count` mechanics, each on cells chosen by `where` with kinds chosen by `make(grid, cell)` (`cells` of
// them at once, for teleport pairs). A placement is tried again elsewhere when the walling-in that follows
// takes the new cells away or loses more than a sixth of the paintable cells; false when no try works.
template <class Make>
bool Place(Dice& dice, LevelGrid& grid, int count, int cells, bool (*where)(const LevelGrid&, GridCell), Make make) {
    for (int i = 0; i < count; ++i) {
        bool placed = false;
        for (int attempt = 0; attempt < 12 && !placed; ++attempt) {
            LevelGrid trial = grid;
            std::vector<std::pair<GridCell, CellKind>> put;
            for (int c = 0; c < cells; ++c) {
                const std::optional<GridCell> cell = Pick(dice, trial, where);
                const std::optional<CellKind> kind = cell ? make(trial, *cell) : std::nullopt;
                if (!kind) break;
                trial.Set(*cell, *kind);
                put.push_back({*cell, *kind});
            }
            if (static_cast<int>(put.size()) != cells) continue;
            WallInUnreachable(trial);
            placed = Paintable(trial) * 6 >= Paintable(grid) * 5;
            for (const auto& [cell, kind] : put) placed = placed && trial.At(cell) == kind;
            if (placed) grid = trial;
        }
        if (!placed) return false;
    }
    return true;
}

// The grid cut down to the cells that play, with one ring of blocks round them: rows and columns of bare
// wall only waste screen.
LevelGrid Cropped(const LevelGrid& grid) {
    int left = grid.Width(), right = -1, top = grid.Height(), bottom = -1;
    for (int i = 0; i < grid.CellCount(); ++i) {
        const GridCell cell = grid.CellAt(i);
        const CellKind kind = grid.At(cell).value_or(CellKind::WALL);
        if (!CellRules::IsWalkable(kind) && !CellRules::IsDeadly(kind)) continue;
        const int row = -1 - cell.y;
        left = std::min(left, cell.x - 1);
        right = std::max(right, cell.x + 1);
        top = std::min(top, row - 1);
        bottom = std::max(bottom, row + 1);
    }
    if (right < 0) return grid;
    LevelGrid cropped(right - left + 1, bottom - top + 1);
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            cropped.Set({column - left, -1 - (row - top)}, grid.At({column, -1 - row}));
    return cropped;
}

} // namespace

std::optional<LevelGrid> LevelGenerator::Propose(const PlannedLevel& plan, uint32_t seed) {
    Dice dice(seed);
    LevelGrid grid(plan.width, plan.height);
    for (int i = 0; i < grid.CellCount(); ++i) {
        const GridCell cell = grid.CellAt(i);
        grid.Set(cell, Inner(grid, cell) && !dice.Chance(plan.wallChance) ? CellKind::FILLABLE_TILE : CellKind::WALL);
    }
    const std::optional<GridCell> start = Pick(dice, grid, IsFloor);
    if (!start) return std::nullopt;
    grid.Set(*start, CellKind::STARTING_TILE);
    // The mechanics go where play reaches: first the plain floor the start leads to.
    WallInUnreachable(grid);

    const MechanicCounts& m = plan.mechanics;
    const auto kind = [](CellKind k) { return [k](const LevelGrid&, GridCell) { return std::optional<CellKind>(k); }; };
    bool ok = Place(dice, grid, m.shifters, 1, FreeFloor, [&dice](const LevelGrid&, GridCell) {
        return std::optional<CellKind>(static_cast<CellKind>(static_cast<int>(CellKind::SHIFTER_TOP_RIGHT) + dice.Below(4)));
    });
    for (int pair = 0; ok && pair < m.teleportPairs && pair < 7; ++pair) {
        const int first = static_cast<int>(CellKind::TELEPORT_VERTICLE_1) + 2 * pair;
        ok = Place(dice, grid, 1, 2, FreeFloor, kind(static_cast<CellKind>(first + dice.Below(2))));
    }
    ok = ok && Place(dice, grid, m.spikes, 1, WallByFloor, kind(CellKind::SPIKE));
    ok = ok && Place(dice, grid, m.cannons, 1, WallByFloor, [&dice](const LevelGrid& g, GridCell cell) -> std::optional<CellKind> {
        const std::optional<Direction> d = TowardsFloor(dice, g, cell);
        return d ? std::optional<CellKind>(CannonFacing(*d)) : std::nullopt;
    });
    ok = ok && Place(dice, grid, m.rockHeads, 1, WallByFloor, kind(CellKind::ROCK_HEAD));
    ok = ok && Place(dice, grid, m.skulls, 1, FreeFloor, [&dice](const LevelGrid& g, GridCell cell) -> std::optional<CellKind> {
        const std::optional<Direction> d = TowardsFloor(dice, g, cell);
        return d ? std::optional<CellKind>(SkullFlying(*d)) : std::nullopt;
    });
    ok = ok && Place(dice, grid, m.timerWalls, 1, FreeFloor, kind(CellKind::TIMER_WALL));
    ok = ok && Place(dice, grid, m.deathZones, 1, FreeFloor, kind(CellKind::DEATH_ZONE));
    if (!ok) return std::nullopt;
    grid = Cropped(grid);

    // Every mechanic asked for must still be there.
    const auto has = [&grid](bool (*family)(CellKind)) {
        for (int i = 0; i < grid.CellCount(); ++i)
            if (family(grid.At(grid.CellAt(i)).value_or(CellKind::WALL))) return true;
        return false;
    };
    if ((m.shifters > 0 && !has(CellRules::IsShifter)) || (m.teleportPairs > 0 && !has(CellRules::IsTeleport)) ||
        (m.spikes > 0 && !has([](CellKind k) { return k == CellKind::SPIKE; })) ||
        (m.cannons > 0 && !has([](CellKind k) { return k >= CellKind::CANNON_FIRE_RIGHT && k <= CellKind::CANNON_FIRE_DOWN; })) ||
        (m.rockHeads > 0 && !has([](CellKind k) { return k == CellKind::ROCK_HEAD; })) ||
        (m.skulls > 0 && !has([](CellKind k) { return CellRules::IsSkull(k); })) ||
        (m.timerWalls > 0 && !has([](CellKind k) { return k == CellKind::TIMER_WALL; })) ||
        (m.deathZones > 0 && !has(CellRules::IsDeadly)))
        return std::nullopt;
    // Sparse maps are dull: at least half the inner cells are paintable.
    if (Paintable(grid) * 2 < (plan.width - 2) * (plan.height - 2)) return std::nullopt;
    return grid;
}

bool LevelGenerator::MechanicsMatter(const LevelGrid& grid) {
    bool needsSpikeCost = false, spikeCost = false, needsDeathCost = false, deathCost = false;
    for (int i = 0; i < grid.CellCount(); ++i) {
        const GridCell cell = grid.CellAt(i);
        const CellKind kind = grid.At(cell).value_or(CellKind::WALL);
        if (kind >= CellKind::CANNON_FIRE_RIGHT && kind <= CellKind::CANNON_FIRE_DOWN) {
            const Direction aim[] = {Direction::RIGHT, Direction::LEFT, Direction::UP, Direction::DOWN};
            if (!Walkable(grid, SlideRules::Step(cell, aim[static_cast<int>(kind) - 7]))) return false;
        }
        if (kind >= CellKind::SKULL_FLYING_UP && kind <= CellKind::SKULL_FLYING_RIGHT) {
            const Direction fly[] = {Direction::UP, Direction::DOWN, Direction::LEFT, Direction::RIGHT};
            if (!Walkable(grid, SlideRules::Step(cell, fly[static_cast<int>(kind) - 27]))) return false;
        }
        if (kind == CellKind::SPIKE || kind == CellKind::ROCK_HEAD) {
            bool byFloor = false;
            for (Direction d : levelcheck::kDirections) byFloor = byFloor || Walkable(grid, SlideRules::Step(cell, d));
            if (!byFloor) return false;
        }
        needsSpikeCost = needsSpikeCost || kind == CellKind::SPIKE;
        needsDeathCost = needsDeathCost || kind == CellKind::DEATH_ZONE;
    }
    // Spikes and death zones must rule out some swipe the player could otherwise make, and no swipe from any
    // cell the character can stand on may go round for ever.
    std::vector<GridCell> stops = {*grid.Start()};
    std::vector<bool> known(static_cast<size_t>(grid.CellCount()), false);
    known[static_cast<size_t>(grid.IndexOf(stops[0]))] = true;
    for (size_t s = 0; s < stops.size(); ++s) {
        for (Direction d : levelcheck::kDirections) {
            const levelcheck::SlideResult slide = SlideRules::Slide(grid, stops[s], d);
            if (slide.end == levelcheck::SlideEnd::Endless || slide.end == levelcheck::SlideEnd::Escaped) return false;
            spikeCost = spikeCost || slide.end == levelcheck::SlideEnd::OnSpikes;
            deathCost = deathCost || slide.end == levelcheck::SlideEnd::Died;
            if (slide.Safe() && !known[static_cast<size_t>(grid.IndexOf(slide.stop))]) {
                known[static_cast<size_t>(grid.IndexOf(slide.stop))] = true;
                stops.push_back(slide.stop);
            }
        }
    }
    return (!needsSpikeCost || spikeCost) && (!needsDeathCost || deathCost);
}

std::string LevelGenerator::Shape(const LevelGrid& grid) {
    // The smallest text among the eight turns and mirrors of the layout, wherever the start is.
    std::vector<std::string> rows = grid.ToText();
    std::string best;
    for (int mirror = 0; mirror < 2; ++mirror) {
        for (int turn = 0; turn < 4; ++turn) {
            std::string text;
            for (const std::string& row : rows) text += row + "/";
            std::replace(text.begin(), text.end(), 'S', '.');   // a new start alone is no new level
            if (best.empty() || text < best) best = text;
            std::vector<std::string> turned(rows[0].size(), std::string(rows.size(), ' '));
            for (size_t r = 0; r < rows.size(); ++r)
                for (size_t c = 0; c < rows[r].size(); ++c) turned[c][rows.size() - 1 - r] = rows[r][c];
            rows = turned;
        }
        for (std::string& row : rows) std::reverse(row.begin(), row.end());
    }
    return best;
}

std::optional<GeneratedLevel> LevelGenerator::Generate(const PlannedLevel& plan, int maxCandidates,
                                                       const levelcheck::SolveLimits& limits,
                                                       const std::function<bool(const LevelGrid&)>& fresh) {
    std::optional<GeneratedLevel> best;
    int bestScore = -1;
    int kept = 0;
    for (int i = 0; i < maxCandidates && kept < 12; ++i) {
        const uint32_t seed = plan.seed + static_cast<uint32_t>(i);
        std::optional<LevelGrid> grid;
        if (!plan.rows.empty()) {
            grid = LevelGrid::FromText(plan.rows);
            maxCandidates = 1;
        } else {
            grid = Propose(plan, seed);
        }
        if (!grid || !levelcheck::LevelValidator::Check(*grid, {9, 11}).empty()) continue;
        if (plan.rows.empty() && (!MechanicsMatter(*grid) || !fresh(*grid))) continue;
        levelcheck::Solution solution = levelcheck::LevelSolver(*grid).Solve(limits);
        if (!solution.minimal || static_cast<int>(solution.swipes.size()) != plan.swipes) continue;
        ++kept;
        const int score = 2 * levelcheck::LevelSolver(*grid).StandingCells() + Paintable(*grid);
        if (score > bestScore) {
            bestScore = score;
            best = GeneratedLevel{*grid, std::move(solution), seed, i + 1};
        }
    }
    return best;
}

} // namespace levelgen
