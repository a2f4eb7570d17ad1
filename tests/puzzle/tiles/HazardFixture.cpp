// HazardFixture: the text maps turned into level templates and catalogue, and the load through the loader.
#include "HazardFixture.h"

#include "HazardTemplates.h"

#include "content/CellPrefabs.h"
#include "content/PuzzlePrefabs.h"
#include "core/Consts.h"
#include "puzzle/level/TilePrefabPairConfigures.h"

#include "puzzle/player/PlayerThemeConfigures.h"

#include "engine/base/Log.h"
#include "engine/object/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/object/Resources.h"
#include "engine/physics/LayerMask.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/Tile.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/time/Time.h"

#include <map>
#include <utility>

namespace hazard_test {
namespace {
using Kelvo::Trezmo::Level::TilePrefabPair;
using Kelvo::Trezmo::Level::TilePrefabPairConfigures;
using Kelvo::Trezmo::Tiles::SkullMovementDirection;
using Kelvo::Trezmo::Tiles::WorldTileType;

// Names a layer for the tests unless something already did.
void EnsureLayer(const char* name, int preferred) {
    // A name already in use keeps its layer, so calling this before every test changes nothing
    // after the first time. Otherwise the name takes the first unnamed slot from the preferred one
    // upward; when no slot is free, the function returns without naming one.
    if (engine::LayerMask::NameToLayer(name) >= 0) return;
    for (int layer = preferred; layer < engine::LayerMask::kLayerCount; ++layer)
        if (engine::LayerMask::LayerToName(layer).empty() && engine::LayerMask::SetLayerName(layer, name)) return;
}

std::shared_ptr<engine::Tile> MakeTile(const std::string& name, engine::TileColliderType collider) {
    auto tile = std::make_shared<engine::Tile>();
    tile->name = name;
    tile->colliderType = collider;
    return tile;
}

struct Kind {
    WorldTileType type;
    bool solid; // a wall-like cell of the merged collider
    // Null for the wall, which is only a tile with a collider and has no object of its own.
    engine::PrefabPtr object;
};

// One catalogue entry per map character, with editor tiles of its own; with `shipped`, the cells' objects come
// from the game's own templates instead of the fixture's.
struct Catalogue {
    // Lets the level builder turn a map character into the tile to place. A character without an
    // entry, such as a space, places nothing.
    std::map<char, std::shared_ptr<engine::Tile>> editorTiles;
    std::shared_ptr<TilePrefabPairConfigures> pairs = std::make_shared<TilePrefabPairConfigures>();

    // The fixture's templates are built for both variants, because they are part of the table;
    // with `shipped` only the kind, the solidity and the character of each row are used.
    explicit Catalogue(bool shipped) {
        const std::vector<std::pair<char, Kind>> kinds = {
            {'#', {WorldTileType::WALL, true, nullptr}},
            {'.', {WorldTileType::FILLABLE_TILE, false, HazardTemplates::Fillable()}},
            {'S', {WorldTileType::STARTING_TILE, false, HazardTemplates::Fillable()}},
            {'X', {WorldTileType::SPIKE, true, HazardTemplates::Spike()}},
            {'R', {WorldTileType::ROCK_HEAD, false, HazardTemplates::RockHead()}},
            {'>', {WorldTileType::CANNON_FIRE_RIGHT, false, HazardTemplates::Cannon(WorldTileType::CANNON_FIRE_RIGHT)}},
            {'<', {WorldTileType::CANNON_FIRE_LEFT, false, HazardTemplates::Cannon(WorldTileType::CANNON_FIRE_LEFT)}},
            {'^', {WorldTileType::CANNON_FIRE_UP, false, HazardTemplates::Cannon(WorldTileType::CANNON_FIRE_UP)}},
            {'v', {WorldTileType::CANNON_FIRE_DOWN, false, HazardTemplates::Cannon(WorldTileType::CANNON_FIRE_DOWN)}},
            {'r', {WorldTileType::SKULL_FLYING_RIGHT, false, HazardTemplates::Skull(SkullMovementDirection::RIGHT)}},
            {'l', {WorldTileType::SKULL_FLYING_LEFT, false, HazardTemplates::Skull(SkullMovementDirection::LEFT)}},
            {'u', {WorldTileType::SKULL_FLYING_UP, false, HazardTemplates::Skull(SkullMovementDirection::UP)}},
            {'d', {WorldTileType::SKULL_FLYING_DOWN, false, HazardTemplates::Skull(SkullMovementDirection::DOWN)}},
            // Paintable kinds other than plain floor; only their kind matters to the hazards.
            {'T', {WorldTileType::TELEPORT_VERTICLE_1, false, HazardTemplates::Fillable()}},
            {'H', {WorldTileType::SHIFTER_TOP_RIGHT, false, HazardTemplates::Fillable()}},
            {'W', {WorldTileType::TIMER_WALL, false, HazardTemplates::Fillable()}},
        };
        for (const auto& [c, kind] : kinds) {
            const std::string name = std::string("fixture/") + c;
            auto editor = MakeTile(name, engine::TileColliderType::None);
            TilePrefabPair pair;
            pair.type = kind.type;
            // The same tile object goes into the pair and, through editorTiles, into the level's
            // tilemap, so a placed cell can be matched to its pair by identity.
            pair.editorTile = editor;
            // Only '#' and 'X' are solid and get a grid collider. The other cells get none from
            // the tilemap, so whatever they collide with has to come from their objects.
            pair.runtimeTile = MakeTile(name + "/runtime",
                                        kind.solid ? engine::TileColliderType::Grid : engine::TileColliderType::None);
            pair.objectTemplate = shipped ? content::CellPrefabs::For(kind.type) : kind.object;
            pairs->m_Pairs.push_back(pair);
            editorTiles[c] = editor;
        }
    }
};

// The builder lambda owns a copy of the rows but only refers to the catalogue, so the catalogue
// must outlive the prefab. LoadMap meets this by keeping its catalogues static.
engine::PrefabPtr LevelTemplate(const std::vector<std::string>& rows, const Catalogue& catalogue) {
    return engine::MakePrefab("fixture_level", [rows, &catalogue](engine::GameObject& root) {
        root.AddComponent<engine::Grid>();
        engine::GameObject* mapObject = engine::CreateGameObject("LevelMap");
        mapObject->transform().SetParent(&root.transform(), false);
        auto* map = mapObject->AddComponent<engine::Tilemap>();
        std::vector<std::pair<glm::ivec3, std::shared_ptr<engine::TileBase>>> cells;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
                // Rows count downward while cell y grows upward, and the top row sits at y = -1.
                // The '>' in row 1, column 1 of a map therefore lands on cell (1, -2, 0).
                auto it = catalogue.editorTiles.find(rows[r][c]);
                if (it != catalogue.editorTiles.end()) cells.push_back({{c, -1 - r, 0}, it->second});
            }
        map->SetTiles(cells);
    });
}
} // namespace

void HazardFixture::SetUp() {
    // Wall is named first: if it has to move up to 9, the search for Player finds that slot taken
    // and goes on to the next free one.
    EnsureLayer("Wall", 8);
    EnsureLayer("Player", 9);
    host = std::make_unique<engine::TestHost>();
}

// The captured log is checked before anything is torn down. The rfind call with position 0 tests
// for a prefix, so a death message passes only when it starts the line.
void HazardFixture::TearDown() {
    // The hazards run without a warning or an error; only the character's deaths are written as errors.
    for (const engine::LogLine& line : engine::Log::Captured())
        if (line.level != engine::LogLevel::Info && line.text.rfind("Player should be died by", 0) != 0)
            ADD_FAILURE() << "log: " << line.text;
    // These three point at objects the fixture does not own, so they are cleared rather than
    // deleted, before the host goes.
    loader = nullptr;
    manager = nullptr;
    player = nullptr;
    host.reset();
}

bool HazardFixture::LoadMap(const std::vector<std::string>& rows) {
    // Both catalogues are built on the first call, whichever one is wanted, and are then shared by
    // all later tests in the process. Tests should treat their tiles and pairs as read-only.
    static const Catalogue fixtureCatalogue(false);
    static const Catalogue shippedCatalogue(true);
    const Catalogue& catalogue = shippedTemplates ? shippedCatalogue : fixtureCatalogue;
    engine::Resources::Register(Kelvo::Trezmo::Level::LevelLoader::LevelPath(FIXTURE_LEVEL, 0),
                                LevelTemplate(rows, catalogue));
    // The number and suffix repeat those of the path registered above; changing one without the
    // other would leave the stored level pointing away from this map.
    engine::PlayerPrefs::SetInt(Kelvo::Trezmo::Consts::PREFS_CURRENT_LEVEL, FIXTURE_LEVEL);
    engine::PlayerPrefs::SetInt(Kelvo::Trezmo::Consts::PREFS_CURRENT_LEVEL_SUFFIX, 0);

    engine::GameObject* go = engine::CreateGameObject("LevelLoader");
    loader = go->AddComponent<Kelvo::Trezmo::Level::LevelLoader>();
    loader->m_TilePrefabPairConfigures = catalogue.pairs;
    // Coins out of the hazards' way: objects with nothing to collide with.
    loader->m_CoinPrefab = engine::MakePrefab("Coin", [](engine::GameObject&) {});
    bool reported = false, success = false;
    loader->LoadLevel([&](bool ok) {
        reported = true;
        success = ok;
    });
    // The grid is built now; the cells are configured in the next frame and success follows a frame later.
    Step();
    // Taken between the two steps, so that SinceConfigure counts from the configuring frame. A
    // cannon shot seen 63 frames later reads 63 / 60 = 1.05 s.
    configuredAt = Now();
    Step();
    return reported && success;
}

Kelvo::Trezmo::Tiles::WorldTilePtr HazardFixture::TileAt(int column, int row) const {
    return loader ? loader->GetWorldTileByTilePos({column, -1 - row, 0}) : nullptr;
}

glm::vec2 HazardFixture::Centre(int column, int row) const {
    // Half a unit in x and y leads from the cell's corner to its centre. A cell without a tile
    // yields (0, 0), which can also be a real position, so ask only for cells the map has.
    auto tile = TileAt(column, row);
    return tile ? glm::vec2(tile->WorldLocation()) + glm::vec2(0.5f) : glm::vec2(0.0f);
}

// This runs two frames of its own. Called straight after LoadMap, it returns with SinceConfigure
// at three frames, 0.05 s, which matters to tests that time the hazards.
Kelvo::Trezmo::Player::Player* HazardFixture::AddCharacter(int column, int row) {
    // The character from the game's own template.
    engine::GameObject* go = engine::Instantiate(content::PuzzlePrefabs::Player());
    player = go->GetComponent<Kelvo::Trezmo::Player::Player>();

    engine::GameObject* managerObject = engine::CreateGameObject("GameManager");
    manager = managerObject->AddComponent<Kelvo::Trezmo::GameManager>();
    manager->SetEnabled(false); // the state routines would drive screens the fixture does not have
    manager->m_LevelLoader = loader;
    manager->m_Player = player;
    manager->m_PlayerThemeConfigures = Kelvo::Trezmo::Player::PlayerThemeConfigures::CreateDefault();

    Step(); // the character parks itself before its first frame
    // Configuring and placing come after the step above, since the parking would otherwise move
    // the character off its cell again. Play is switched on last, once it stands there.
    player->Configure(manager);
    player->SetPosition(glm::vec3(Centre(column, row), 0.0f));
    player->CanPlay(true);
    Step();
    return player;
}

void HazardFixture::Swipe(Kelvo::Trezmo::Player::PlayerMovementType direction) {
    if (player) player->MoveDirection(direction);
}

// Also false when AddCharacter was never called, so a test expecting survival must add the
// character first.
bool HazardFixture::Died() const { return manager && manager->state() == Kelvo::Trezmo::GameState::Lose; }

glm::ivec2 HazardFixture::CharacterCell() const {
    // Columns and rows start at 0, so (-1, -1) cannot be mistaken for a cell of the map.
    if (!player || !loader || !loader->LevelMapHandler()) return {-1, -1};
    const glm::ivec3 cell = loader->LevelMapHandler()->WorldToCell(player->transform().position());
    // Undoes the row flip of the level template: cell y = -3 is row 2.
    return {cell.x, -1 - cell.y};
}

double HazardFixture::Now() { return engine::Time::time(); }

// Looked up by name on each call, because EnsureLayer may have put the layer on a slot other than
// 8.
int HazardFixture::WallMask() { return engine::LayerMask::GetMask("Wall"); }

} // namespace hazard_test
