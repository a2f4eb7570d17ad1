// Cost of loading a 30 x 50 level map to a configured grid with the game's cell templates: the template from
// the cached map, the merged wall shape, 1,500 world tiles and cell objects, the runtime tiles, every cell's
// Configure and the coins.
#include "content/CellPrefabs.h"
#include "content/PuzzlePrefabs.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/level/LevelAssets.h"
#include "puzzle/level/LevelLoader.h"
#include "puzzle/level/LevelPrefabLoader.h"

#include "engine/base/Log.h"
#include "engine/loop/World.h"
#include "engine/object/Objects.h"
#include "engine/object/Resources.h"
#include "engine/physics/LayerMask.h"
#include "engine/prefs/PlayerPrefs.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {
using namespace Kelvo::Trezmo;

constexpr int kWidth = 30;
constexpr int kHeight = 50;

// A maze-like level: walls on the border and on about a third of the inside, floor elsewhere, one start cell.
void WriteLevel(const std::string& path) {
    std::mt19937 random(7);
    std::vector<int> gids;
    for (int r = 0; r < kHeight; ++r)
        for (int c = 0; c < kWidth; ++c) {
            const bool border = r == 0 || c == 0 || r == kHeight - 1 || c == kWidth - 1;
            const int kind = (r == 1 && c == 1) ? 1 : (border || random() % 3 == 0) ? 0 : 2;
            gids.push_back(kind + 1);
        }
    const std::string tileset = std::string(TREZMO_ASSET_DIR) + "/Prefabs/Levels/editor_tiles.tsj";
    nlohmann::ordered_json map = {
        {"type", "map"}, {"orientation", "orthogonal"}, {"infinite", false}, {"width", kWidth}, {"height", kHeight},
        {"tilewidth", 64}, {"tileheight", 64}, {"tilesets", {{{"firstgid", 1}, {"source", tileset}}}},
        {"layers",
         {{{"type", "tilelayer"}, {"name", "Level"}, {"width", kWidth}, {"height", kHeight}, {"data", gids}}}}};
    std::ofstream(path) << map.dump();
}

void BM_LoadLevel30x50ToAConfiguredGrid(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "trezmo-level-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::Log::SetConsole(false);
    WriteLevel(dir + "/level_1_0.tmj");
    engine::World world(engine::WorldDef{.headless = true, .frameTime = 1.0 / 60.0, .seed = 1});
    engine::PlayerPrefs::Open(dir + "/prefs.sqlite");
    if (engine::LayerMask::NameToLayer("Wall") < 0) engine::LayerMask::SetLayerName(8, "Wall");
    Level::LevelAssets::Register();
    Level::LevelPrefabLoader::SetDirectory(dir);
    content::CellPrefabs::RegisterAll();  // the game's own cell templates
    auto catalogue = Level::TilePrefabPairConfigures::LoadDefault();
    engine::PrefabPtr coin = content::PuzzlePrefabs::Coin();
    auto* manager = engine::CreateGameObject("GameManager")->AddComponent<GameManager>();
    manager->SetEnabled(false);

    int cells = 0;
    // Where the time goes: the grid built at once, the frame that swaps tiles, configures and places coins
    // (its physics step merges the walls), and the frame that reports success.
    double grid = 0.0, configure = 0.0, report = 0.0;
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    for (auto _ : state) {
        auto* loader = engine::CreateGameObject("LevelLoader")->AddComponent<Level::LevelLoader>();
        loader->m_TilePrefabPairConfigures = catalogue;
        loader->m_CoinPrefab = coin;
        manager->m_LevelLoader = loader;
        bool loaded = false;
        const Clock::time_point t0 = Clock::now();
        loader->LoadLevel([&](bool ok) { loaded = ok; });
        const Clock::time_point t1 = Clock::now();
        world.Frame();
        const Clock::time_point t2 = Clock::now();
        world.Frame();
        const Clock::time_point t3 = Clock::now();
        grid += ms(t0, t1);
        configure += ms(t1, t2);
        report += ms(t2, t3);
        if (!loaded) {
            state.SkipWithError("the level did not load");
            break;
        }
        state.PauseTiming();
        cells = loader->Tiles().Count();
        engine::Destroy(&loader->LevelMapHandler()->transform().root().gameObject());
        engine::Destroy(&loader->gameObject());
        world.Frame();
        state.ResumeTiming();
    }
    state.counters["cells"] = cells;
    const double runs = static_cast<double>(state.iterations());
    state.counters["grid_ms"] = grid / runs;
    state.counters["configure_ms"] = configure / runs;
    state.counters["report_ms"] = report / runs;
    engine::PlayerPrefs::Close();
    engine::Resources::Clear();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadLevel30x50ToAConfiguredGrid)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
