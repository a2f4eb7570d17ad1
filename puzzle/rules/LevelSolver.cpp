// Breadth-first search over (standing cell, painted cells), with a greedy fallback past the bounds.
#include "puzzle/rules/LevelSolver.h"

#include "puzzle/rules/CellRules.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <queue>
#include <unordered_set>

namespace levelcheck {
namespace {

using Clock = std::chrono::steady_clock;

// States live in one flat arena: [stop, parent, direction, words...] per state, so millions fit in memory.
class StateArena {
public:
    // A record takes three header words plus the painted set, so with one painted word the stride
    // is 4 and state 2 starts at word 8.
    explicit StateArena(int words) : m_Words(words), m_Stride(3 + words) {}

    // Appends a record and returns its index; the first one added is 0, the root that Line stops
    // at. The painted words must lie outside the arena, since growing m_Data may move its storage.
    uint32_t Add(int stop, uint32_t parent, int direction, const uint64_t* painted) {
        m_Data.push_back(static_cast<uint64_t>(stop));
        m_Data.push_back(parent);
        m_Data.push_back(static_cast<uint64_t>(direction));
        m_Data.insert(m_Data.end(), painted, painted + m_Words);
        return static_cast<uint32_t>(m_Data.size() / m_Stride - 1);
    }
    // Takes back the record just added. It may be called only while no set holds that id, as after
    // an insert that found a duplicate.
    void DropLast() { m_Data.resize(m_Data.size() - m_Stride); }
    size_t Size() const { return m_Data.size() / m_Stride; }
    int Stop(uint32_t id) const { return static_cast<int>(m_Data[id * m_Stride]); }
    uint32_t Parent(uint32_t id) const { return static_cast<uint32_t>(m_Data[id * m_Stride + 1]); }
    Direction Dir(uint32_t id) const { return static_cast<Direction>(m_Data[id * m_Stride + 2]); }
    // The pointer stays valid only until the next Add, which may reallocate m_Data.
    const uint64_t* Painted(uint32_t id) const { return &m_Data[id * m_Stride + 3]; }

    // Mixes the stop and the painted words but not parent or direction, so two ways of reaching
    // one state hash alike, as Same requires.
    size_t Hash(uint32_t id) const {
        size_t h = static_cast<size_t>(Stop(id)) * 0x9E3779B97F4A7C15ull;
        const uint64_t* p = Painted(id);
        for (int w = 0; w < m_Words; ++w) h = (h ^ p[w]) * 0x100000001B3ull + (h >> 29);
        return h;
    }
    bool Same(uint32_t a, uint32_t b) const {
        return Stop(a) == Stop(b) && std::equal(Painted(a), Painted(a) + m_Words, Painted(b));
    }

    // Follows parents back to the root and reverses the directions met on the way. The root's own
    // parent and direction are placeholders and are never read; for id 0 the line is empty.
    std::vector<Direction> Line(uint32_t id) const {
        std::vector<Direction> line;
        for (; id != 0; id = Parent(id)) line.push_back(Dir(id));
        std::reverse(line.begin(), line.end());
        return line;
    }

private:
    int m_Words;
    size_t m_Stride;
    std::vector<uint64_t> m_Data;
};

// The set stores ids only and reads their contents through the arena, so a state must be added
// before it can be looked up, and the arena must outlive the set.
struct ArenaHash {
    const StateArena* arena;
    size_t operator()(uint32_t id) const { return arena->Hash(id); }
};
struct ArenaEq {
    const StateArena* arena;
    bool operator()(uint32_t a, uint32_t b) const { return arena->Same(a, b); }
};
using StateSet = std::unordered_set<uint32_t, ArenaHash, ArenaEq>;

// Counts the bits set in full but not in painted: full 1111 with painted 0101 leaves 2.
int Unpainted(const uint64_t* painted, const std::vector<uint64_t>& full) {
    int n = 0;
    for (size_t w = 0; w < full.size(); ++w) n += std::popcount(full[w] & ~painted[w]);
    return n;
}

} // namespace

LevelSolver::LevelSolver(const LevelGrid& grid) : m_Grid(grid) {
    // Bits are handed out in scan order to paintable cells only: if just scan indices 2 and 5 are
    // paintable, they get bits 0 and 1 and the rest keep -1.
    m_PaintBit.assign(static_cast<size_t>(grid.CellCount()), -1);
    for (int i = 0; i < grid.CellCount(); ++i) {
        const std::optional<CellKind> kind = grid.At(grid.CellAt(i));
        if (kind && CellRules::IsPaintable(*kind)) m_PaintBit[static_cast<size_t>(i)] = m_PaintableCount++;
    }
    // Rounds up to whole words: 64 cells need one, 65 need two. At least one is kept, so a painted
    // set is never empty even with nothing to paint.
    m_Words = std::max(1, (m_PaintableCount + 63) / 64);
    const std::optional<GridCell> start = grid.Start();
    // Without a start the graph stays empty, which Solve recognises by its empty stops.
    if (!start) return;
    m_Graph.stops.push_back(*start);
    m_Graph.stopOf[grid.IndexOf(*start)] = 0;
    Explore(m_Graph, 0, &m_Endless);
}

// The list of stops doubles as the queue and grows during the loop. On entry graph.moves must hold
// exactly `first` entries, because each pass appends the moves of stop s and they are later looked
// up by that index.
void LevelSolver::Explore(Graph& graph, size_t first, std::vector<std::pair<GridCell, Direction>>* endless) const {
    // Breadth first over the standing cells: each one's safe swipes, and the cells they stop on.
    for (size_t s = first; s < graph.stops.size(); ++s) {
        std::vector<Move> moves;
        for (Direction d : kDirections) {
            const SlideResult slide = SlideRules::Slide(m_Grid, graph.stops[s], d);
            // An endless swipe is recorded before the safety test drops it from the moves.
            if (slide.end == SlideEnd::Endless && endless) endless->push_back({graph.stops[s], d});
            if (!slide.Safe()) continue;
            Move move{d, 0, std::vector<uint64_t>(static_cast<size_t>(m_Words), 0)};
            for (GridCell cell : slide.path) {
                const int bit = m_PaintBit[static_cast<size_t>(m_Grid.IndexOf(cell))];
                // Bit 70 goes to word 1, position 6. The one must be 64 bits wide, as shifting a
                // plain int that far is undefined.
                if (bit >= 0) move.paints[static_cast<size_t>(bit / 64)] |= uint64_t{1} << (bit % 64);
            }
            const int index = m_Grid.IndexOf(slide.stop);
            // The index offered is the one the cell would get if new; emplace keeps the old index
            // of a known cell, so a stop is listed once.
            auto [it, added] = graph.stopOf.emplace(index, static_cast<int>(graph.stops.size()));
            if (added) graph.stops.push_back(slide.stop);
            move.to = it->second;
            // A swipe into a wall moves nothing; only the first one counts, as it paints the start cell.
            if (slide.path.size() == 1 && s != 0) continue;
            moves.push_back(std::move(move));
        }
        graph.moves.push_back(std::move(moves));
    }
}

// The goal set, one bit for each paintable cell: with 70 of them, word 0 is all ones and word 1
// has its low six bits set. Bits past the last cell stay zero, so whole vectors can be compared
// with ==.
std::vector<uint64_t> LevelSolver::Full() const {
    std::vector<uint64_t> full(static_cast<size_t>(m_Words), 0);
    for (int bit = 0; bit < m_PaintableCount; ++bit) full[static_cast<size_t>(bit / 64)] |= uint64_t{1} << (bit % 64);
    return full;
}

// The graph is closed under safe swipes, so the union of what its moves paint is all that any line
// from the start can paint. With no start there are no moves and every paintable cell is returned.
std::vector<GridCell> LevelSolver::Unreachable() const {
    std::vector<bool> passed(static_cast<size_t>(m_PaintableCount), false);
    for (const std::vector<Move>& moves : m_Graph.moves)
        for (const Move& move : moves)
            for (int bit = 0; bit < m_PaintableCount; ++bit)
                if (move.paints[static_cast<size_t>(bit / 64)] >> (bit % 64) & 1) passed[static_cast<size_t>(bit)] = true;
    std::vector<GridCell> cells;
    for (int i = 0; i < m_Grid.CellCount(); ++i) {
        const int bit = m_PaintBit[static_cast<size_t>(i)];
        if (bit >= 0 && !passed[static_cast<size_t>(bit)]) cells.push_back(m_Grid.CellAt(i));
    }
    return cells;
}

Solution LevelSolver::Solve(const SolveLimits& limits) const {
    Solution solution;
    // Tested before Unreachable, which would otherwise list every paintable cell and hide the real
    // reason.
    if (m_Graph.stops.empty()) {
        solution.note = "no start cell";
        return solution;
    }
    // A cell that no move passes rules out a solution, so this cheap test spares a search through
    // all the states.
    if (!Unreachable().empty()) {
        solution.note = "some paintable cells can never be reached";
        return solution;
    }
    return Search(m_Graph, 0, std::vector<uint64_t>(static_cast<size_t>(m_Words), 0), limits);
}

Solution LevelSolver::SolveFrom(GridCell at, const std::vector<GridCell>& painted, const SolveLimits& limits) const {
    Solution solution;
    const std::optional<CellKind> kind = m_Grid.At(at);
    // At gives none outside the rectangle, so this also keeps a bad position from reaching
    // IndexOf.
    if (!kind || !CellRules::IsWalkable(*kind)) {
        solution.note = "the character stands on no walkable cell";
        return solution;
    }
    std::vector<uint64_t> bits(static_cast<size_t>(m_Words), 0);
    for (GridCell cell : painted) {
        // IndexOf gives -1 outside the rectangle, which would index far past the end of
        // m_PaintBit.
        if (!m_Grid.Contains(cell)) continue;
        const int bit = m_PaintBit[static_cast<size_t>(m_Grid.IndexOf(cell))];
        if (bit >= 0) bits[static_cast<size_t>(bit / 64)] |= uint64_t{1} << (bit % 64);
    }
    const std::vector<uint64_t> full = Full();
    // Search tests only the states that follow a swipe, so a play with nothing left must be
    // answered here.
    if (bits == full) {
        solution.solved = solution.minimal = true;
        return solution;
    }

    // A cell no swipe from the start stops on (a revive) extends a copy of the graph; the shared one stays as
    // it is, so one solver answers every hint of a play.
    const Graph* graph = &m_Graph;
    // Declared outside the branch because graph may point to it until Search returns.
    Graph extended;
    auto known = m_Graph.stopOf.find(m_Grid.IndexOf(at));
    if (known == m_Graph.stopOf.end()) {
        extended = m_Graph;
        extended.stopOf[m_Grid.IndexOf(at)] = static_cast<int>(extended.stops.size());
        extended.stops.push_back(at);
        // Exploring starts at the added stop, since the copied ones already have their moves. New
        // swipes may lead back to old stops, and those need no further work.
        Explore(extended, m_Graph.stops.size(), nullptr);
        graph = &extended;
    }
    const int stop = graph->stopOf.at(m_Grid.IndexOf(at));

    // The cells any line from here can still pass; one left out can never be painted.
    std::vector<bool> reached(graph->stops.size(), false);
    std::vector<int> queue = {stop};
    reached[static_cast<size_t>(stop)] = true;
    // Starts from the cells already painted, as they need not be passed again.
    std::vector<uint64_t> passable = bits;
    for (size_t q = 0; q < queue.size(); ++q)
        for (const Move& move : graph->moves[static_cast<size_t>(queue[q])]) {
            for (int w = 0; w < m_Words; ++w) passable[static_cast<size_t>(w)] |= move.paints[static_cast<size_t>(w)];
            if (!reached[static_cast<size_t>(move.to)]) {
                reached[static_cast<size_t>(move.to)] = true;
                queue.push_back(move.to);
            }
        }
    // This is a necessary test only: each cell may be passable on some line while no single line
    // passes them all. Search settles that case.
    if (passable != full) {
        solution.note = "some paintable cells can no longer be reached";
        return solution;
    }
    return Search(*graph, stop, bits, limits);
}

// Goes through the states layer by layer; those in `layer` are `depth` swipes from the root.
// Painted sets only gain bits, and a state seen before is dropped because it was reached in no
// more swipes.
Solution LevelSolver::Search(const Graph& graph, int stop, const std::vector<uint64_t>& startPainted,
                             const SolveLimits& limits) const {
    Solution solution;
    const std::vector<uint64_t> full = Full();
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limits.seconds));
    StateArena arena(m_Words);
    StateSet seen(1024, ArenaHash{&arena}, ArenaEq{&arena});
    seen.insert(arena.Add(stop, 0, 0, startPainted.data()));
    std::vector<uint32_t> layer = {0}, next;
    std::vector<uint64_t> painted(static_cast<size_t>(m_Words));
    size_t work = 0;
    for (int depth = 0; !layer.empty(); ++depth) {
        next.clear();
        for (uint32_t id : layer) {
            for (const Move& move : graph.moves[static_cast<size_t>(arena.Stop(id))]) {
                // Fetched again for each move, because the Add below may move the arena's storage.
                const uint64_t* from = arena.Painted(id);
                for (int w = 0; w < m_Words; ++w) painted[static_cast<size_t>(w)] = from[w] | move.paints[static_cast<size_t>(w)];
                const uint32_t candidate = arena.Add(move.to, id, static_cast<int>(move.direction), painted.data());
                if (!seen.insert(candidate).second) {
                    arena.DropLast();
                    continue;
                }
                // Testing a state when it is made, not when it is expanded, ends the search at the
                // first complete one. Shorter lines were all tried in earlier layers.
                if (painted == full) {
                    solution.solved = solution.minimal = true;
                    solution.swipes = arena.Line(candidate);
                    solution.lowerBound = depth + 1;
                    solution.states = arena.Size();
                    return solution;
                }
                next.push_back(candidate);
            }
            // Both bounds are checked after a state's moves, so the arena may pass maxStates by a
            // few records. The clock is read once in 1024 expanded states to keep it cheap.
            if (arena.Size() > limits.maxStates || (++work % 1024 == 0 && Clock::now() > deadline)) {
                solution.states = arena.Size();
                // Every state within `depth` swipes has been tested and was incomplete, so a
                // solution needs at least depth + 1. The fallback starts afresh from the same
                // state, while this arena is still held in memory.
                Solution greedy = Greedy(graph, stop, startPainted, limits, depth + 1);
                greedy.states += solution.states;
                return greedy;
            }
        }
        layer.swap(next);
    }
    solution.states = arena.Size();
    // The layers ran dry within the bounds, so this is a proof that no line exists.
    solution.note = "no line of swipes paints every cell";
    return solution;
}

Solution LevelSolver::Greedy(const Graph& graph, int stop, const std::vector<uint64_t>& startPainted,
                             const SolveLimits& limits, int lowerBound) const {
    // Fewest cells left first, then fewest swipes: quick to finish, not proven shortest.
    Solution solution;
    solution.lowerBound = lowerBound;
    const std::vector<uint64_t> full = Full();
    StateArena arena(m_Words);
    StateSet seen(1024, ArenaHash{&arena}, ArenaEq{&arena});
    seen.insert(arena.Add(stop, 0, 0, startPainted.data()));
    using Entry = std::tuple<int, int, uint32_t>;   // cells left, swipes, state
    // std::greater puts the smallest tuple on top: 3 cells left after 10 swipes goes before 4 left
    // after 2.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    open.push({Unpainted(startPainted.data(), full), 0, 0});
    std::vector<uint64_t> painted(static_cast<size_t>(m_Words));
    // Only greedyStates bounds the work here; the time limit is not consulted.
    while (!open.empty() && arena.Size() < limits.greedyStates) {
        const auto [left, swipes, id] = open.top();
        open.pop();
        for (const Move& move : graph.moves[static_cast<size_t>(arena.Stop(id))]) {
            const uint64_t* from = arena.Painted(id);
            for (int w = 0; w < m_Words; ++w) painted[static_cast<size_t>(w)] = from[w] | move.paints[static_cast<size_t>(w)];
            const uint32_t candidate = arena.Add(move.to, id, static_cast<int>(move.direction), painted.data());
            // A state keeps the parent that reached it first, even if a shorter way turns up
            // later, which is one reason the line may be longer than needed.
            if (!seen.insert(candidate).second) {
                arena.DropLast();
                continue;
            }
            if (painted == full) {
                solution.solved = true;
                solution.swipes = arena.Line(candidate);
                solution.states = arena.Size();
                solution.note = "search bound reached: the line is not proven shortest";
                return solution;
            }
            open.push({Unpainted(painted.data(), full), swipes + 1, candidate});
        }
    }
    solution.states = arena.Size();
    solution.note = "search bound reached before any line was found";
    return solution;
}

} // namespace levelcheck
