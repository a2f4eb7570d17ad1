// Cost of one committed preference write (target: a median of at most 200 us for SetInt).
#include "engine/prefs/PlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

/// A store in a fresh folder under the system temp dir, removed afterwards.
class TempStore {
public:
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "trezmo-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) m_Dir = pattern;
        engine::PlayerPrefs::Open((m_Dir / "prefs.sqlite").string());
        // A store of realistic size: the keys of both games.
        for (int i = 0; i < 40; ++i) engine::PlayerPrefs::SetInt("Highscore_" + std::to_string(i), i);
    }
    ~TempStore() {
        engine::PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(m_Dir, ec);
    }

private:
    std::filesystem::path m_Dir;
};

void BM_SetInt(benchmark::State& state) {
    TempStore store;
    int32_t value = 0;
    for (auto _ : state) engine::PlayerPrefs::SetInt("prefs_current_coins", ++value);
}
BENCHMARK(BM_SetInt)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SetString(benchmark::State& state) {
    TempStore store;
    std::string ids = "0";
    for (auto _ : state) {
        ids.back() = static_cast<char>('0' + (state.iterations() % 10));
        engine::PlayerPrefs::SetString("prefs_bought_player_ids", ids);
    }
}
BENCHMARK(BM_SetString)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_GetInt(benchmark::State& state) {
    TempStore store;
    engine::PlayerPrefs::SetInt("prefs_current_level", 7);
    for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt("prefs_current_level", 1));
}
BENCHMARK(BM_GetInt)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
