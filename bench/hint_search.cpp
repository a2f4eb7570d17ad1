// Cost of a hint: the solver asked from every state a play of each of the 90 shipped maps can reach. A hint
// must come within one frame (16.7 ms at 60 frames a second); the worst state of all is reported.
#include "puzzle/rules/LevelSolver.h"
#include "puzzle/rules/PlayStates.h"
#include "tools/levelcheck/LevelCheck.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using levelcheck::LevelCheck;
using levelcheck::LevelSolver;
using levelcheck::PlayState;
using levelcheck::PlayStates;

// States walked per map; more than any shipped map has, so every state is asked.
constexpr std::size_t STATE_LIMIT = 200000;

struct Map {
    std::string name;
    levelcheck::LevelGrid grid;
    std::vector<PlayState> states;
};

const std::vector<Map>& Maps() {
    static const std::vector<Map> maps = [] {
        std::vector<Map> all;
        for (const std::string& path : LevelCheck::LevelMaps(std::string(TREZMO_ASSET_DIR) + "/Prefabs/Levels")) {
            const levelcheck::MapReport report = LevelCheck::CheckMap(path);
            if (!report.grid) continue;
            all.push_back({path.substr(path.find_last_of('/') + 1), *report.grid,
                           PlayStates::Reachable(*report.grid, STATE_LIMIT)});
        }
        return all;
    }();
    return maps;
}

// Every state of every map once per iteration; the slowest single hint is the counter that matters.
void BM_HintFromEveryReachableState(benchmark::State& run) {
    double worst = 0.0;
    std::size_t states = 0;
    std::string worstMap;
    for (auto _ : run) {
        for (const Map& map : Maps()) {
            const LevelSolver solver(map.grid);
            for (const PlayState& state : map.states) {
                const auto begin = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(solver.SolveFrom(state.at, state.painted));
                const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
                if (ms > worst) {
                    worst = ms;
                    worstMap = map.name;
                }
                ++states;
            }
        }
    }
    run.counters["maps"] = static_cast<double>(Maps().size());
    run.counters["states"] = benchmark::Counter(static_cast<double>(states), benchmark::Counter::kAvgIterations);
    run.counters["worst_ms"] = worst;
    run.SetLabel("slowest hint on " + worstMap);
}
BENCHMARK(BM_HintFromEveryReachableState)->Unit(benchmark::kMillisecond)->Iterations(1);

// A hint from the start of the largest shipped map (the longest search), for comparison run to run.
void BM_HintFromTheStartOfTheLastMap(benchmark::State& run) {
    const Map& map = Maps().back();
    const LevelSolver solver(map.grid);
    for (auto _ : run) benchmark::DoNotOptimize(solver.SolveFrom(*map.grid.Start(), {}));
    run.SetLabel(map.name);
}
BENCHMARK(BM_HintFromTheStartOfTheLastMap)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
