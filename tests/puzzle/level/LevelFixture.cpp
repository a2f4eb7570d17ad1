// LevelFixture: the fixture folder, the shipped tile assets, the loader and the character of the level tests.
#include "tests/puzzle/level/LevelFixture.h"

#include "content/CellPrefabs.h"
#include "content/PuzzlePrefabs.h"
#include "core/Consts.h"
#include "puzzle/level/LevelAssets.h"
#include "puzzle/level/LevelPrefabLoader.h"
#include "puzzle/player/PlayerMovement.h"
#include "puzzle/player/PlayerThemeConfigures.h"

#include "engine/object/Objects.h"
#include "engine/object/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tilemap/TileAssets.h"
#include "engine/time/Time.h"

namespace level_test {
namespace {
using namespace Kelvo::Trezmo;

// Names a layer for the tests unless something already did.
void EnsureLayer(const char* name, int preferred) {
    if (engine::LayerMask::NameToLayer(name) >= 0) return;
    // The first unnamed layer from the preferred one upwards is taken. If 8 bears another name,
    // "Wall" gets 9, and "Player", which prefers 9, moves on to 10. When no layer is free, the
    // name stays unset.
    for (int layer = preferred; layer < engine::LayerMask::kLayerCount; ++layer)
        if (engine::LayerMask::LayerToName(layer).empty() && engine::LayerMask::SetLayerName(layer, name)) return;
}

std::string DefaultLevelDirectory() { return std::string(TREZMO_ASSET_DIR) + "/Prefabs/Levels"; }

} // namespace

// The layers are named first because tests ask for them by name, for example in GetMask("Wall").
// The names are not undone in TearDown, so later tests find them already present.
void LevelFixture::SetUp() {
    EnsureLayer("Wall", 8);
    EnsureLayer("Player", 9);
    host = std::make_unique<engine::TestHost>();
    // Clearing comes before the registrations below; in the reverse order it would take away what
    // they had just put into the registry.
    engine::Resources::Clear();
    engine::TileAssets::SetDirectory(std::string(TREZMO_ASSET_DIR) + "/tiles");
    Level::LevelAssets::Register();
    Level::LevelPrefabLoader::SetDirectory(std::string(TREZMO_SOURCE_DIR) + "/tests/puzzle/level/fixtures");
    content::CellPrefabs::RegisterAll();  // the game's own cell templates
}

// The three pointers do not own their objects, which live in the host's world. They are cleared
// before the host goes, so none is left dangling.
void LevelFixture::TearDown() {
    player = nullptr;
    loader = nullptr;
    manager = nullptr;
    host.reset();
    engine::Resources::Clear();
    Level::LevelPrefabLoader::SetDirectory(DefaultLevelDirectory());
}

// The numbers are stored as given, without clamping, so a test can store a level or variant out of
// range and see how the loader treats it.
void LevelFixture::StorePosition(int level, int variant) {
    engine::PlayerPrefs::SetInt(Consts::PREFS_CURRENT_LEVEL, level);
    engine::PlayerPrefs::SetInt(Consts::PREFS_CURRENT_LEVEL_SUFFIX, variant);
}

std::shared_ptr<Level::TilePrefabPairConfigures> LevelFixture::ShippedCatalogue() {
    return Level::TilePrefabPairConfigures::LoadDefault();
}

std::optional<bool> LevelFixture::Load(std::shared_ptr<Level::TilePrefabPairConfigures> catalogue) {
    manager = engine::CreateGameObject("GameManager")->AddComponent<GameManager>();
    manager->SetEnabled(false);
    loader = engine::CreateGameObject("LevelLoader")->AddComponent<Level::LevelLoader>();
    // All references are set before LoadLevel, because that call builds the grid at once and needs
    // the catalogue by then.
    loader->m_TilePrefabPairConfigures = catalogue ? catalogue : ShippedCatalogue();
    loader->m_CoinPrefab = content::PuzzlePrefabs::Coin();
    manager->m_LevelLoader = loader;
    // The callback shares ownership of the result. Should it be called only after this function
    // has returned, it still writes to live memory, which a reference to a local would not
    // guarantee.
    auto result = std::make_shared<std::optional<bool>>();
    loader->LoadLevel([result](bool ok) { *result = ok; });
    // The first frame configures the tiles and the second reports success. An empty optional
    // therefore means "not reported within two frames", which differs from a reported false.
    Step(2);
    return *result;
}

Tiles::WorldTilePtr LevelFixture::TileAt(int column, int row) const {
    return loader ? loader->GetWorldTileByTilePos(Cell(column, row)) : nullptr;
}

// CellToWorld gives the lower left corner of a cell, and half a unit each way leads to its middle.
// Unlike TileAt, this does not check the loader or the map, so a level must be loaded.
glm::vec3 LevelFixture::Centre(int column, int row) const {
    return loader->LevelMapHandler()->CellToWorld(Cell(column, row)) + glm::vec3(0.5f, 0.5f, 0.0f);
}

Player::Player* LevelFixture::AddCharacter() {
    // The character from the game's own template, showing the default characters.
    engine::GameObject* go = engine::Instantiate(content::PuzzlePrefabs::Player());
    player = go->GetComponent<Kelvo::Trezmo::Player::Player>();
    manager->m_Player = player;
    manager->m_PlayerThemeConfigures = Player::PlayerThemeConfigures::CreateDefault();

    Step(); // the character parks itself before its first frame
    player->Configure(manager);
    const std::vector<Tiles::WorldTilePtr> starts = loader->GetWorldTileByType(Tiles::WorldTileType::STARTING_TILE);
    // The character is placed only after the parking step above, and before play is switched on.
    // With several start cells the first in scan order is used; with none the character stays
    // where it was parked.
    if (!starts.empty()) player->SetPosition(starts.front()->WorldLocation() + glm::vec3(0.5f, 0.5f, 0.0f));
    player->CanPlay(true);
    Step();
    return player;
}

void LevelFixture::Swipe(Kelvo::Trezmo::Player::PlayerMovementType direction) {
    if (player) player->MoveDirection(direction);
}

bool LevelFixture::StepUntilStanding(int maxFrames) {
    using Kelvo::Trezmo::Player::PlayerMovementType;
    // Without a character or its movement the loop is skipped and the answer is false. The pointer
    // is fetched once, so the character must live through the wait.
    auto* movement = player ? player->m_Movement.get() : nullptr;
    for (int i = 0; i < maxFrames && movement; ++i) {
        Step();
        if (movement->currentMovementType() == PlayerMovementType::NONE && movement->queuedCount() == 0) return true;
    }
    return false;
}

// This reverses Cell(): y = -3 gives row -1 - (-3) = 2. The pair (-1, -1) stands for a missing
// character or level, as columns and rows of a map start at 0.
glm::ivec2 LevelFixture::CharacterCell() const {
    if (!player || !loader || !loader->LevelMapHandler()) return {-1, -1};
    const glm::ivec3 cell = loader->LevelMapHandler()->WorldToCell(player->transform().position());
    return {cell.x, -1 - cell.y};
}

double LevelFixture::Now() { return engine::Time::time(); }

} // namespace level_test
