// PlayFixture: text maps as level templates and catalogue, the scene's objects and their wiring, and helpers.
#include "PlayFixture.h"

#include "content/PuzzlePrefabs.h"
#include "core/Consts.h"
#include "core/ObjectPooler.h"
#include "feedback/HandAnimation.h"
#include "puzzle/flow/GameState.h"
#include "puzzle/level/TilePrefabPairConfigures.h"
#include "puzzle/player/LandingEffect.h"
#include "puzzle/player/PlayerThemeConfigures.h"
#include "puzzle/tiles/Coin.h"
#include "puzzle/tiles/FillableTile.h"
#include "puzzle/tiles/TeleportTile.h"

#include "engine/object/Objects.h"
#include "engine/object/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/Tile.h"
#include "engine/tilemap/Tilemap.h"

#include <map>
#include <utility>

namespace player_test {
namespace {
using Kelvo::Trezmo::GameState;
using Kelvo::Trezmo::Level::TilePrefabPair;
using Kelvo::Trezmo::Level::TilePrefabPairConfigures;
using Kelvo::Trezmo::Tiles::WorldTileType;
namespace P = Kelvo::Trezmo::Player;

// Names a layer for the tests unless something already did.
void EnsureLayer(const char* name, int preferred) {
    // An index that is already assigned is kept, whatever its number. Otherwise the search goes up
    // from the preferred index to the first unnamed layer that accepts the name; if none does, the
    // layer stays unnamed and nothing is reported.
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

// One catalogue entry per map character, with editor tiles of its own; walls are solid in the merged shape.
struct Catalogue {
    // The map's text is turned into tiles through this table. A character without an entry leaves
    // its cell empty.
    std::map<char, std::shared_ptr<engine::Tile>> editorTiles;
    // Catalogue lookups compare editor tiles by pointer, so these pairs must hold the very same
    // tile objects as the table above.
    std::shared_ptr<TilePrefabPairConfigures> pairs = std::make_shared<TilePrefabPairConfigures>();

    Catalogue() {
        struct Kind {
            char c;
            WorldTileType type;
            bool solid;
            engine::PrefabPtr object;
        };
        // Walls have no object and exist only as tiles. Both 'S' and '.' use the fillable template
        // and differ only in their kind, and the two teleports share one template too.
        const std::vector<Kind> kinds = {
            {'#', WorldTileType::WALL, true, nullptr},
            {'.', WorldTileType::FILLABLE_TILE, false, PlayTemplates::Fillable()},
            {'S', WorldTileType::STARTING_TILE, false, PlayTemplates::Fillable()},
            {'A', WorldTileType::TELEPORT_VERTICLE_1, false, PlayTemplates::Teleport()},
            {'B', WorldTileType::TELEPORT_HORIZONTAL_2, false, PlayTemplates::Teleport()},
            {'Z', WorldTileType::DEATH_ZONE, false, PlayTemplates::DeathZone()},
        };
        for (const Kind& kind : kinds) {
            const std::string name = std::string("player_fixture/") + kind.c;
            auto editor = MakeTile(name, engine::TileColliderType::None);
            TilePrefabPair pair;
            pair.type = kind.type;
            pair.editorTile = editor;
            // Only the runtime tile carries the collider setting; the editor tile is made without
            // one for every kind.
            pair.runtimeTile = MakeTile(name + "/runtime",
                                        kind.solid ? engine::TileColliderType::Grid : engine::TileColliderType::None);
            pair.objectTemplate = kind.object;
            pairs->m_Pairs.push_back(pair);
            editorTiles[kind.c] = editor;
        }
    }
};

// Built on first use and then shared by all tests in the process. The level templates and the
// loader must both go through this one instance, since a second one would have different tile
// pointers and its cells would find no pair.
const Catalogue& TheCatalogue() {
    static const Catalogue catalogue;
    return catalogue;
}

engine::PrefabPtr LevelTemplate(const std::vector<std::string>& rows) {
    // The rows are copied into the builder, so the template does not depend on the caller's list
    // staying alive.
    return engine::MakePrefab("player_fixture_level", [rows](engine::GameObject& root) {
        root.AddComponent<engine::Grid>();
        engine::GameObject* mapObject = engine::CreateGameObject("LevelMap");
        mapObject->transform().SetParent(&root.transform(), false);
        auto* map = mapObject->AddComponent<engine::Tilemap>();
        std::vector<std::pair<glm::ivec3, std::shared_ptr<engine::TileBase>>> cells;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
                // Text rows go down while cell y goes up, so row 0 lands on y -1 and row 3 on y
                // -4; the column is x unchanged. TileAt and CharacterCell rely on the same
                // conversion. Rows may differ in length.
                auto it = TheCatalogue().editorTiles.find(rows[r][c]);
                if (it != TheCatalogue().editorTiles.end()) cells.push_back({{c, -1 - r, 0}, it->second});
            }
        map->SetTiles(cells);
    });
}

// A clip that cannot be loaded gives an empty list and no failure here, so the effect would simply
// have no frames.
std::vector<std::shared_ptr<engine::Sprite>> ClipSprites(const std::string& clip) {
    std::vector<std::shared_ptr<engine::Sprite>> out;
    if (auto loaded = engine::AnimationClip::Load(clip))
        for (const auto& frame : loaded->frames()) out.push_back(engine::Sprites::Get(frame.sprite));
    return out;
}

// The character from the game's own template, as every level scene makes it.
engine::GameObject* MakeCharacter() { return engine::Instantiate(content::PuzzlePrefabs::Player()); }

} // namespace

engine::PrefabPtr PlayTemplates::Fillable() {
    // The static keeps one template for the whole process, so each call returns the same prefab.
    // The other templates below work the same way.
    static const engine::PrefabPtr prefab = engine::MakePrefab("player_fixture_fillable", [](engine::GameObject& go) {
        go.AddComponent<engine::SpriteRenderer>()->SetSprite("sprites/tiles/floor/plain.svg");
        go.AddComponent<Kelvo::Trezmo::Tiles::FillableTile>();
    });
    return prefab;
}

engine::PrefabPtr PlayTemplates::Teleport() {
    static const engine::PrefabPtr prefab = engine::MakePrefab("player_fixture_teleport", [](engine::GameObject& go) {
        go.AddComponent<engine::SpriteRenderer>();
        auto* animator = go.AddComponent<engine::Animator>();
        // This template serves both 'A' and 'B', so the horizontal teleport is set up with the
        // vertical clips as well.
        animator->AddState("idle", "teleport_1_vertical_idle");
        animator->AddState("enter", "teleport_1_vertical_enter");
        go.AddComponent<Kelvo::Trezmo::Tiles::TeleportTile>();
    });
    return prefab;
}

engine::PrefabPtr PlayTemplates::DeathZone() {
    static const engine::PrefabPtr prefab = engine::MakePrefab("player_fixture_death_zone", [](engine::GameObject& go) {
        go.tag = "Death Zone";
        // A trigger reports overlaps without blocking, so the character can enter the zone.
        go.AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    });
    return prefab;
}

// No map character places a coin, so a test that needs one has to create it from this template.
engine::PrefabPtr PlayTemplates::Coin() {
    static const engine::PrefabPtr prefab = engine::MakePrefab("player_fixture_coin", [](engine::GameObject& go) {
        go.tag = "Coin";
        auto* box = go.AddComponent<engine::BoxCollider2D>();
        box->SetIsTrigger(true);
        // The box spans half a unit each way, so touching the outer part of a cell is not enough
        // to reach a coin at its centre.
        box->SetSize({0.5f, 0.5f});
        go.AddComponent<Kelvo::Trezmo::Tiles::Coin>();
    });
    return prefab;
}

engine::PrefabPtr PlayTemplates::LandingEffect() {
    static const engine::PrefabPtr prefab = engine::MakePrefab("player_fixture_landing", [](engine::GameObject& go) {
        go.tag = "Landing Effect";
        auto* renderer = go.AddComponent<engine::SpriteRenderer>();
        auto* effect = go.AddComponent<P::LandingEffect>();
        // The component's references are filled in by hand here, since the template is built in
        // code and has no saved scene data to supply them.
        effect->m_Renderer = renderer;
        Kelvo::Trezmo::SpriteAnimationData data;
        data.animationRate = 0.05f;
        data.sprites = ClipSprites("landing_effect_show");
        effect->m_AnimationData = data;
    });
    return prefab;
}

void PlayFixture::SetUp() {
    // The layers are named before the host and any game object exist, so lookups by name find them
    // from the start.
    EnsureLayer("Wall", 8);
    EnsureLayer("Player", 9);
    host = std::make_unique<engine::TestHost>();
}

void PlayFixture::TearDown() {
    // These are plain pointers to scene objects. They are cleared before the host goes, so that
    // helpers which test the loader for null return nothing and do not follow a stale pointer.
    manager = nullptr;
    loader = nullptr;
    player = nullptr;
    movement = nullptr;
    input = nullptr;
    display = nullptr;
    host.reset();
}

// Builds a small scene around the given text map and runs it until play begins. The map is
// registered as the template of the requested level and the preferences are pointed at that level,
// so the normal loading path picks it up. Returns false if the game has not reached Playing in
// time; callers should check this before using the helpers.
bool PlayFixture::StartLevel(const std::vector<std::string>& rows, int level) {
    m_Rows = rows;
    // The suffix 0 in this path has to agree with the suffix stored in the preferences below, or
    // the level selected would not be the one registered.
    engine::Resources::Register(Kelvo::Trezmo::Level::LevelLoader::LevelPath(level, 0), LevelTemplate(rows));
    engine::PlayerPrefs::SetInt(Kelvo::Trezmo::Consts::PREFS_CURRENT_LEVEL, level);
    engine::PlayerPrefs::SetInt(Kelvo::Trezmo::Consts::PREFS_CURRENT_LEVEL_SUFFIX, 0);

    engine::GameObject* pool = engine::CreateGameObject("ObjectPooler");
    pool->AddComponent<Kelvo::ObjectPooler>()->itemsToPool.Add({PlayTemplates::LandingEffect(), 2, false});

    engine::GameObject* hand = engine::CreateGameObject("Hand");
    hand->AddComponent<engine::SpriteRenderer>();
    auto* handAnimation = hand->AddComponent<Kelvo::Trezmo::Tutorial::HandAnimation>();

    engine::GameObject* character = MakeCharacter();
    player = character->GetComponent<P::Player>();
    movement = character->GetComponent<P::PlayerMovement>();
    input = character->GetComponent<P::PlayerInput>();
    display = character->GetComponent<P::PlayerDisplay>();

    loader = engine::CreateGameObject("LevelLoader")->AddComponent<Kelvo::Trezmo::Level::LevelLoader>();
    // This replaces the shipped catalogue with the one whose editor tiles the text map is painted
    // with.
    loader->m_TilePrefabPairConfigures = TheCatalogue().pairs;

    manager = engine::CreateGameObject("GameManager")->AddComponent<Kelvo::Trezmo::GameManager>();
    // The manager's references are all set before the first Step below, so no frame runs with only
    // part of them in place.
    manager->m_LevelLoader = loader;
    manager->m_Player = player;
    manager->m_HandAnimation = handAnimation;
    manager->m_PlayerThemeConfigures = P::PlayerThemeConfigures::CreateDefault();

    // Loading may take several frames, so the state is checked after each one. The limit of 30
    // turns a level that never starts into a false result and not an endless loop.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        if (manager->state() == GameState::Playing) return true;
    }
    return false;
}

// Takes the column and row of the text map and undoes the row flip: row 3 asks for cell y -4.
// Gives null before a level is started.
Kelvo::Trezmo::Tiles::WorldTilePtr PlayFixture::TileAt(int column, int row) const {
    return loader ? loader->GetWorldTileByTilePos({column, -1 - row, 0}) : nullptr;
}

// A tile's location is its lower left corner, so half a unit is added each way. On a unit grid at
// the origin, column 2 and row 1 is cell 2,-2 and its centre 2.5,-1.5. A missing tile gives 0,0,
// which callers cannot tell from a real answer by an error.
glm::vec2 PlayFixture::Centre(int column, int row) const {
    auto tile = TileAt(column, row);
    return tile ? glm::vec2(tile->WorldLocation()) + glm::vec2(0.5f) : glm::vec2(0.0f);
}

// A cell with no tile, no object or no fillable component counts as unpainted, so walls and
// positions off the map can be asked about freely.
bool PlayFixture::Painted(int column, int row) const {
    auto tile = TileAt(column, row);
    engine::GameObject* go = tile ? tile->RefGameObject() : nullptr;
    auto* fillable = go ? go->GetComponent<Kelvo::Trezmo::Tiles::FillableTile>() : nullptr;
    return fillable && fillable->hasFilled();
}

// Cells come out as column and row, from the top row down and left to right within a row, so tests
// can compare the list directly with an expected one.
std::vector<glm::ivec2> PlayFixture::PaintedCells() const {
    std::vector<glm::ivec2> out;
    for (int r = 0; r < static_cast<int>(m_Rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(m_Rows[r].size()); ++c)
            if (Painted(c, r)) out.push_back({c, r});
    return out;
}

// Turns the character's world position back into text coordinates: cell y -4 becomes row 3.
// Without a loaded map the answer is -1,-1. The player itself is not checked, so it must exist
// once there is a map.
glm::ivec2 PlayFixture::CharacterCell() const {
    engine::Tilemap* map = loader ? loader->LevelMapHandler() : nullptr;
    if (!map) return {-1, -1};
    const glm::ivec3 cell = map->WorldToCell(player->transform().position());
    return {cell.x, -1 - cell.y};
}

glm::vec2 PlayFixture::CharacterPosition() const { return glm::vec2(player->transform().position()); }

// The state is tested before each step, so a character already at rest returns true without a
// frame passing. A move that only begins on a later frame is therefore not waited for; step once
// first in that case.
bool PlayFixture::StepUntilStanding(int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (movement->currentMovementType() == P::PlayerMovementType::NONE) return true;
        Step();
    }
    // The loop ends on a step, so the result of that last frame still has to be checked. With
    // maxFrames 0 this is the only test made.
    return movement->currentMovementType() == P::PlayerMovementType::NONE;
}

} // namespace player_test
