// Cost of reading a Tiled map and of swapping a level's editor tiles for rule tiles (done while a level loads).
#include "engine/loop/World.h"
#include "engine/object/Objects.h"
#include "engine/tilemap/RuleTile.h"
#include "engine/tilemap/Tile.h"
#include "engine/tilemap/TiledLoader.h"
#include "engine/tilemap/Tilemap.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

// Walls on the border and about a third of the inside, the rest floor: a maze-like level.
std::vector<uint32_t> LevelGids(int n) {
    // The fixed seed gives the same level on each run, so timings compare like with like. A number
    // is drawn only for inside cells, since the border tests short-circuit first.
    std::mt19937 random(7);
    std::vector<uint32_t> gids(size_t(n) * n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            gids[size_t(r) * n + c] = (r == 0 || c == 0 || r == n - 1 || c == n - 1 || random() % 3 == 0) ? 1 : 2;
    return gids;
}

void BM_LoadMap(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // mkdtemp needs the six X at the end and overwrites them in place, so the string can't be
    // const; afterwards it holds the real folder name.
    std::string dir = (std::filesystem::temp_directory_path() / "trezmo-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    // The one tileset starts at gid 1 and has two tiles, which covers the 1 (wall) and 2 (floor)
    // that LevelGids writes.
    nlohmann::ordered_json map = {
        {"type", "map"}, {"orientation", "orthogonal"}, {"infinite", false}, {"width", n}, {"height", n},
        {"tilewidth", 32}, {"tileheight", 32},
        {"tilesets", {{{"firstgid", 1}, {"name", "editor"}, {"tilecount", 2}, {"tilewidth", 32}, {"tileheight", 32}}}},
        {"layers", {{{"type", "tilelayer"}, {"name", "Level"}, {"width", n}, {"height", n}, {"data", LevelGids(n)}}}}};
    const std::string path = dir + "/level.tmj";
    // The temporary stream closes at the end of this statement, so the whole map is on disk before
    // the first load.
    std::ofstream(path) << map.dump();
    for (auto _ : state) benchmark::DoNotOptimize(engine::TiledLoader::LoadMap(path));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadMap)->Arg(16)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);

std::shared_ptr<engine::RuleTile> WallRuleTile() {
    auto wall = std::make_shared<engine::RuleTile>();
    wall->defaultSprite = "walls/fill.svg";
    using R = engine::RuleTile;
    const int T = R::Neighbor::This, N = R::Neighbor::NotThis;
    // Every rule but the last demands at least one N, and the last demands eight T. A wall with
    // walls on all four sides but a gap at a corner therefore fits none of them.
    wall->rules = {
        {{0, N, 0, N, N, 0, N, 0}, "walls/single.svg", R::RuleTransform::Fixed, {}, {}},
        {{0, T, 0, N, N, 0, N, 0}, "walls/end.svg", R::RuleTransform::Rotated, {}, {}},
        {{0, T, 0, N, N, 0, T, 0}, "walls/straight.svg", R::RuleTransform::Rotated, {}, {}},
        {{0, T, 0, N, T, 0, N, 0}, "walls/corner.svg", R::RuleTransform::Rotated, {}, {}},
        {{0, T, 0, T, T, 0, N, 0}, "walls/side.svg", R::RuleTransform::Rotated, {}, {}},
        {{T, T, T, T, T, T, T, T}, "walls/inner.svg", R::RuleTransform::Fixed, {}, {}},
    };
    return wall;
}

void BM_SwapEditorTilesForRuleTiles(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::World world(engine::WorldDef{.headless = true, .frameTime = 1.0 / 60.0, .seed = 1});
    engine::Tilemap* map = engine::CreateGameObject("Level")->AddComponent<engine::Tilemap>();
    // These two tiles are set up identically; only their addresses tell wall from floor when
    // SwapTile is given a pointer.
    auto editorWall = std::make_shared<engine::Tile>();
    auto floor = std::make_shared<engine::Tile>();
    std::shared_ptr<engine::RuleTile> wall = WallRuleTile();
    std::vector<std::pair<glm::ivec3, std::shared_ptr<engine::TileBase>>> cells;
    const std::vector<uint32_t> gids = LevelGids(n);
    // Row 0 lands at y = -1 and later rows go down: with n = 16, index 17 becomes cell (1, -2).
    for (size_t i = 0; i < gids.size(); ++i)
        cells.emplace_back(glm::ivec3(int(i % n), -1 - int(i / n), 0), gids[i] == 1 ? editorWall : floor);
    map->SetTiles(cells);
    // Swapping there and back restores the map, so each pass starts from the same state.
    for (auto _ : state) {
        map->SwapTile(editorWall.get(), wall);
        map->SwapTile(wall.get(), editorWall);
    }
    // Both swaps count every cell, floor included: 512 items a pass for n = 16.
    state.SetItemsProcessed(state.iterations() * 2 * static_cast<int64_t>(gids.size()));
}
BENCHMARK(BM_SwapEditorTilesForRuleTiles)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
