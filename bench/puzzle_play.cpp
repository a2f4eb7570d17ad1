// Headless play of a 20 x 30 level while swipes come in through the touch input (target: at least 2,000 times
// faster than real time): the game's own "GamePlay" scene playing a Tiled map, and the bare puzzle (game
// manager, level loader, character, physics) on cells with nothing but a renderer and their paint.
#include "content/BuildList.h"
#include "content/PuzzlePrefabs.h"
#include "core/Consts.h"
#include "core/GlobalData.h"
#include "core/ObjectPooler.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/flow/GameState.h"
#include "puzzle/level/LevelLoader.h"
#include "puzzle/level/LevelPrefabLoader.h"
#include "puzzle/level/TilePrefabPairConfigures.h"
#include "puzzle/player/LandingEffect.h"
#include "puzzle/player/Player.h"
#include "puzzle/player/PlayerDisplay.h"
#include "puzzle/player/PlayerInput.h"
#include "puzzle/player/PlayerMovement.h"
#include "puzzle/player/PlayerThemeConfigures.h"
#include "puzzle/tiles/FillableTile.h"

#include "engine/app/Application.h"
#include "engine/host/TestHost.h"
#include "engine/input/InputInjector.h"
#include "engine/object/Objects.h"
#include "engine/object/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/Tile.h"
#include "engine/tilemap/Tilemap.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

namespace P = Kelvo::Trezmo::Player;
using Kelvo::Trezmo::Tiles::WorldTileType;

constexpr int kWidth = 20;
constexpr int kHeight = 30;
// No shipped level has these numbers; each benchmark has its own, as a registered template would hide a map.
constexpr int kBareLevel = 9200;
constexpr int kMapLevel = 9201;
// Each benchmark runs once, for 500 s of play: one host at a time, and the first load of "GamePlay" in a run
// is the one that also loads "Global".
constexpr int kFrames = 30000;
// Shared by the host's clock and the speed counter in Play; the two must agree or the reported
// ratio is wrong.
constexpr double kFrameTime = 1.0 / 60.0;

// Outer walls, wall stubs inside so slides vary in length, and one walled-in floor cell that can never be
// painted, so the level is never won while the benchmark plays it.
std::vector<std::string> Rows() {
    // Indexed as rows[r][c] with row 0 at the top; both level builders below read it that way.
    std::vector<std::string> rows(kHeight, std::string(kWidth, '.'));
    for (int r = 0; r < kHeight; ++r)
        for (int c = 0; c < kWidth; ++c) {
            const bool border = r == 0 || c == 0 || r == kHeight - 1 || c == kWidth - 1;
            // Stubs are single cells: columns 5, 10 and 15 of rows 3, 10, 17 and 24, and columns 4
            // and 12 of rows 6, 12, 18 and 24.
            const bool stub = (c % 5 == 0 && r % 7 == 3) || (r % 6 == 0 && c % 8 == 4);
            if (border || stub) rows[r][c] = '#';
        }
    rows[1][1] = 'S';
    // The sealed cell is row 27, column 17. It is set to floor explicitly, so it stays paintable
    // whatever the stub pattern does, and then its neighbours in rows 26 and 28 and columns 16 and
    // 18 become walls.
    rows[kHeight - 3][kWidth - 3] = '.';
    for (auto [dc, dr] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) rows[kHeight - 3 + dr][kWidth - 3 + dc] = '#';
    return rows;
}

std::shared_ptr<engine::Tile> MakeTile(const std::string& name, engine::TileColliderType collider) {
    auto tile = std::make_shared<engine::Tile>();
    tile->name = name;
    tile->colliderType = collider;
    return tile;
}

// The tiles and their pairings for the bare level. LevelTemplate puts these same shared tile
// objects into its cells, so the editorTile of a pair and the tile in the map are one object, not
// two with equal names.
struct Catalogue {
    std::shared_ptr<engine::Tile> wall = MakeTile("bench/wall", engine::TileColliderType::None);
    std::shared_ptr<engine::Tile> floor = MakeTile("bench/floor", engine::TileColliderType::None);
    std::shared_ptr<engine::Tile> start = MakeTile("bench/start", engine::TileColliderType::None);
    std::shared_ptr<Kelvo::Trezmo::Level::TilePrefabPairConfigures> pairs =
        std::make_shared<Kelvo::Trezmo::Level::TilePrefabPairConfigures>();

    Catalogue() {
        auto fillable = engine::MakePrefab("bench_fillable", [](engine::GameObject& go) {
            go.AddComponent<engine::SpriteRenderer>();
            go.AddComponent<Kelvo::Trezmo::Tiles::FillableTile>();
        });
        // Only the wall swaps to a different runtime tile, the one with a Grid collider, and it
        // has no cell object. Floor and start keep their tile in both roles and carry the fillable
        // template.
        Add(WorldTileType::WALL, wall, MakeTile("bench/wall_runtime", engine::TileColliderType::Grid), nullptr);
        Add(WorldTileType::FILLABLE_TILE, floor, floor, fillable);
        Add(WorldTileType::STARTING_TILE, start, start, fillable);
    }
    void Add(WorldTileType type, std::shared_ptr<engine::Tile> editor, std::shared_ptr<engine::Tile> runtime,
             engine::PrefabPtr object) {
        Kelvo::Trezmo::Level::TilePrefabPair pair;
        pair.type = type;
        pair.editorTile = std::move(editor);
        pair.runtimeTile = std::move(runtime);
        pair.objectTemplate = std::move(object);
        pairs->m_Pairs.push_back(pair);
    }
};

// The builder keeps a reference to the catalogue and reads it whenever the template is built, so
// the catalogue must outlive the template.
engine::PrefabPtr LevelTemplate(const Catalogue& catalogue) {
    return engine::MakePrefab("bench_level", [&catalogue](engine::GameObject& root) {
        root.AddComponent<engine::Grid>();
        engine::GameObject* mapObject = engine::CreateGameObject("LevelMap");
        mapObject->transform().SetParent(&root.transform(), false);
        std::vector<std::pair<glm::ivec3, std::shared_ptr<engine::TileBase>>> cells;
        const std::vector<std::string> rows = Rows();
        for (int r = 0; r < kHeight; ++r)
            for (int c = 0; c < kWidth; ++c) {
                const char k = rows[r][c];
                // Anything other than '#' and 'S' counts as floor.
                auto tile = k == '#' ? catalogue.wall : k == 'S' ? catalogue.start : catalogue.floor;
                // Rows run downwards from y = -1: row 0 lies at y = -1 and row 29 at y = -30, so
                // the start cell at row 1, column 1 becomes (1, -2, 0).
                cells.push_back({{c, -1 - r, 0}, tile});
            }
        mapObject->AddComponent<engine::Tilemap>()->SetTiles(cells);
    });
}

// The character from the game's own template: body, trigger box, renderer, trail and the four components.
P::Player* MakeCharacter() {
    engine::GameObject* go = engine::Instantiate(content::PuzzlePrefabs::Player());
    // Null when the template gives no object or the object has no Player component.
    return go ? go->GetComponent<P::Player>() : nullptr;
}

// Keeps a layer that already has this name. Otherwise it takes the first unnamed slot from the
// preferred one upwards, and moves on if naming that slot fails: with 9 and 10 taken, "Player"
// would land on 11. If no slot is left, the name stays unregistered.
void EnsureLayer(const char* name, int preferred) {
    if (engine::LayerMask::NameToLayer(name) >= 0) return;
    for (int layer = preferred; layer < engine::LayerMask::kLayerCount; ++layer)
        if (engine::LayerMask::LayerToName(layer).empty() && engine::LayerMask::SetLayerName(layer, name)) return;
}

// One benchmark iteration is one frame. A swipe every 15 frames, turning clockwise and now and then back,
// through the real touch input; the counters give the virtual seconds played per second of work.
void Play(benchmark::State& state, engine::TestHost& host, Kelvo::Trezmo::GameManager& manager,
          Kelvo::Trezmo::Level::LevelLoader& loader) {
    // Counted before the first swipe, so that the difference at the end is what this run painted.
    const int paintable = loader.RemainingFillableCount();
    // The first four turn clockwise (right, down, left, up); down, right, up then break the cycle,
    // so the character does not repeat a single loop.
    const glm::vec2 directions[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}, {0, -1}, {1, 0}, {0, 1}};
    const glm::vec2 centre = host.screenSize() * 0.5f;
    long frame = 0;
    int swipe = 0;
    for (auto _ : state) {
        // A swipe takes three frames, down, move and up, followed by twelve without input in which
        // the character can slide. Over 30,000 frames that makes 2,000 swipes.
        switch (frame % 15) {
        case 0: engine::InputInjector::TouchDown(centre); break;
        case 1: engine::InputInjector::TouchMove(centre + 40.0f * directions[swipe % 7]); break;
        case 2:
            engine::InputInjector::TouchUp(centre + 40.0f * directions[swipe % 7]);
            // Advanced only after the release, so the move and the release of one swipe use the
            // same direction.
            ++swipe;
            break;
        default: break;
        }
        // Stepped after the injection, so the touch is already waiting when the frame runs.
        host.Step();
        ++frame;
    }
    // A rate counter is divided by the measured time: 30,000 frames are 500 virtual seconds, so
    // 0.25 s of work would show as 2,000.
    state.counters["times_real_time"] =
        benchmark::Counter(static_cast<double>(frame) * kFrameTime, benchmark::Counter::kIsRate);
    state.counters["cells_painted"] = static_cast<double>(paintable - loader.RemainingFillableCount());
    // Read after the last frame: 1 confirms that the level was still in play at the end, so the
    // timing did not finish on a won or stopped game.
    state.counters["playing"] = manager.state() == Kelvo::Trezmo::GameState::Playing ? 1 : 0;
}

// Builds the puzzle by hand, without a scene: layers, level template, preferences, landing effect
// pool, character, loader and manager. It then steps until play begins and hands over to Play.
void BM_PlayLevel20x30(benchmark::State& state) {
    EnsureLayer("Wall", 8);
    EnsureLayer("Player", 9);
    engine::TestHostDef def;
    def.frameTime = kFrameTime;
    engine::TestHost host(def);
    // Static because the template registered below refers to it and can stay in Resources after
    // this function returns.
    static const Catalogue catalogue;
    // The path and the two preferences must name the same level, 9200 with suffix 0; the manager
    // is made only after both are in place.
    engine::Resources::Register(Kelvo::Trezmo::Level::LevelLoader::LevelPath(kBareLevel, 0), LevelTemplate(catalogue));
    engine::PlayerPrefs::SetInt(Kelvo::Trezmo::Consts::PREFS_CURRENT_LEVEL, kBareLevel);
    engine::PlayerPrefs::SetInt(Kelvo::Trezmo::Consts::PREFS_CURRENT_LEVEL_SUFFIX, 0);

    auto landing = engine::MakePrefab("bench_landing", [](engine::GameObject& go) {
        go.tag = "Landing Effect";
        auto* effect = go.AddComponent<P::LandingEffect>();
        effect->m_Renderer = go.AddComponent<engine::SpriteRenderer>();
        Kelvo::Trezmo::SpriteAnimationData data;
        // Six empty frames give the effect an animation to run through without loading any image.
        data.sprites.assign(6, nullptr);
        effect->m_AnimationData = data;
    });
    engine::CreateGameObject("ObjectPooler")->AddComponent<Kelvo::ObjectPooler>()->itemsToPool.Add({landing, 4, true});
    P::Player* player = MakeCharacter();
    auto* loader = engine::CreateGameObject("LevelLoader")->AddComponent<Kelvo::Trezmo::Level::LevelLoader>();
    loader->m_TilePrefabPairConfigures = catalogue.pairs;
    auto* manager = engine::CreateGameObject("GameManager")->AddComponent<Kelvo::Trezmo::GameManager>();
    // The manager's references are all filled in before the first Step, so no frame runs with a
    // half-wired manager.
    manager->m_LevelLoader = loader;
    manager->m_Player = player;
    manager->m_PlayerThemeConfigures = P::PlayerThemeConfigures::CreateDefault();
    // Up to 30 frames, half a virtual second, for the level to load and start. They come before
    // the benchmark loop and are not timed.
    for (int i = 0; i < 30 && manager->state() != Kelvo::Trezmo::GameState::Playing; ++i) host.Step();
    if (manager->state() != Kelvo::Trezmo::GameState::Playing) {
        state.SkipWithError("the level did not start");
        return;
    }
    Play(state, host, *manager, *loader);
}
// The fixed count stops the library from calling the function again to find a suitable number of
// iterations; as one iteration is one frame, the reported time is the cost of a frame.
BENCHMARK(BM_PlayLevel20x30)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

// The level as a Tiled map over the shipped editor tileset: tile id = cell kind, gid = id + 1.
std::filesystem::path WriteMap() {
    // The process id in the name keeps two runs at the same time from sharing a folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("trezmo_bench_levels_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string levels = engine::Application::dataPath() + "/Prefabs/Levels";
    // The map names its tileset by bare file name, so the tileset has to lie beside it.
    // Overwriting lets a folder left by an earlier process with the same id be reused.
    std::filesystem::copy_file(levels + "/editor_tiles.tsj", dir / "editor_tiles.tsj",
                               std::filesystem::copy_options::overwrite_existing);
    nlohmann::ordered_json data = nlohmann::ordered_json::array();
    for (const std::string& row : Rows())
        for (char k : row) {
            const WorldTileType type = k == '#'   ? WorldTileType::WALL
                                       : k == 'S' ? WorldTileType::STARTING_TILE
                                                  : WorldTileType::FILLABLE_TILE;
            // The data is one flat list, row by row from the top, 600 entries for 20 x 30. The
            // shift by one is needed because Tiled reads 0 as an empty cell, and it matches the
            // firstgid of 1 below.
            data.push_back(static_cast<int>(type) + 1);
        }
    nlohmann::ordered_json map = {
        {"height", kHeight}, {"width", kWidth}, {"infinite", false}, {"orientation", "orthogonal"},
        {"renderorder", "right-down"}, {"tileheight", 64}, {"tilewidth", 64}, {"type", "map"}, {"version", "1.8"},
        {"layers", {{{"data", data}, {"height", kHeight}, {"width", kWidth}, {"id", 1}, {"name", "Level"},
                     {"opacity", 1}, {"type", "tilelayer"}, {"visible", true}, {"x", 0}, {"y", 0}}}},
        {"tilesets", {{{"firstgid", 1}, {"source", "editor_tiles.tsj"}}}},
    };
    // The file name carries the level number and suffix that the benchmark writes to the
    // preferences, giving level_9201_0.tmj. The stream is a temporary, so the file is closed
    // before the folder is returned.
    std::ofstream(dir / ("level_" + std::to_string(kMapLevel) + "_0.tmj")) << map.dump();
    return dir;
}

// Here the scene supplies the manager and its loader; the benchmark only prepares the build list,
// the map folder and the preferences. All of that must come before LoadScene, since the scene
// picks its level while it starts.
void BM_PlayGamePlayScene20x30(benchmark::State& state) {
    engine::TestHostDef def;
    def.frameTime = kFrameTime;
    engine::TestHost host(def);
    content::RegisterBuildList();
    const std::filesystem::path dir = WriteMap();
    Kelvo::Trezmo::Level::LevelPrefabLoader::SetDirectory(dir.string());
    engine::PlayerPrefs::SetInt(Kelvo::Trezmo::Consts::PREFS_CURRENT_LEVEL, kMapLevel);
    engine::PlayerPrefs::SetInt(Kelvo::Trezmo::Consts::PREFS_CURRENT_LEVEL_SUFFIX, 0);
    GlobalData::FistOpenInSession = true;
    if (!host.LoadScene("GamePlay")) {
        state.SkipWithError("no GamePlay scene");
        return;
    }
    auto* manager = engine::FindObjectOfType<Kelvo::Trezmo::GameManager>();
    // Allows 300 frames, five virtual seconds, ten times the wait of the bare puzzle. The loop
    // ends at once if the scene has no manager, and the check below reports it.
    for (int i = 0; i < 300 && manager && manager->state() != Kelvo::Trezmo::GameState::Playing; ++i) host.Step();
    // The loader is checked as well because Play takes it by reference.
    if (!manager || manager->state() != Kelvo::Trezmo::GameState::Playing || !manager->levelLoader()) {
        state.SkipWithError("the level did not start");
        return;
    }
    Play(state, host, *manager, *manager->levelLoader());
    // The folder setting is static and outlasts this host, so it goes back to the shipped levels
    // before the temporary folder is deleted; a later load would otherwise look in a folder that
    // is gone.
    Kelvo::Trezmo::Level::LevelPrefabLoader::SetDirectory(engine::Application::dataPath() + "/Prefabs/Levels");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PlayGamePlayScene20x30)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

} // namespace

BENCHMARK_MAIN();
