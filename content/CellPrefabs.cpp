// CellPrefabs: the cell templates: tags, layers, colliders, bodies, renderers and animation states per kind.
#include "content/CellPrefabs.h"

#include "content/PrefabParts.h"
#include "puzzle/level/WorldTileUtils.h"
#include "puzzle/tiles/CannonBullet.h"
#include "puzzle/tiles/CannonTile.h"
#include "puzzle/tiles/DeathZoneTile.h"
#include "puzzle/tiles/FillableTile.h"
#include "puzzle/tiles/RockHeadTile.h"
#include "puzzle/tiles/ShifterTile.h"
#include "puzzle/tiles/SkullTile.h"
#include "puzzle/tiles/SpikeTile.h"
#include "puzzle/tiles/SpikeTrigger.h"
#include "puzzle/tiles/TeleportTile.h"
#include "puzzle/tiles/TimerWallTile.h"
#include "puzzle/tiles/WallTile.h"

#include "engine/object/Resources.h"
#include "engine/physics/LayerMask.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <utility>

namespace content {
namespace {

using namespace Kelvo::Trezmo::Tiles;
using P = PrefabParts;
using S = SortingOrders;

// Builds the object template for each kind of level cell in code. RegisterAll walks the kinds, For
// picks the builder for one, and the result is registered as a resource under the name PathOf
// derives from the kind. The builders share one pattern: a lambda given to MakePrefab equips the
// root object and any children, then stores the parts the tile component needs in its fields.
// Spike and Cannon also carry a second template, of a spike row or a bullet, which their tile
// component receives as a prefab.
constexpr const char* kFloor = "sprites/tiles/floor/plain.svg";
constexpr float kCellTrigger = 0.9f; // a little short of the cell, so a neighbour's occupant does not touch it

int Value(WorldTileType kind) { return static_cast<int>(kind); }

// The unpainted floor, shown by the cell's FillableTile until the character paints it.
engine::SpriteRenderer* Floor(engine::GameObject& go) { return P::Sprite(go, kFloor, S::FLOOR); }

// Serves both the starting tile and the plain paintable one; the two templates differ only in
// name.
engine::PrefabPtr Fillable(WorldTileType kind) {
    return engine::MakePrefab(WorldTileTypeName(kind), [](engine::GameObject& go) {
        go.AddComponent<FillableTile>()->m_FillRenderer = Floor(go);
    });
}

// Each slot pairs a WallTile field, held as a pointer to member, with the suffix of its sprite
// file: m_Corner_TL gets "sprites/tiles/walls/soft/corner_TL.svg". A new slot also needs the array
// size of 12 raised.
engine::PrefabPtr Wall() {
    // The theme's sprite for each slot, named once for every wall the template makes.
    constexpr std::array<std::pair<Kelvo::String WallTile::*, const char*>, 12> kSlots = {{
        {&WallTile::m_Corner_TL, "corner_TL"}, {&WallTile::m_Corner_TR, "corner_TR"},
        {&WallTile::m_Corner_DL, "corner_DL"}, {&WallTile::m_Corner_DR, "corner_DR"},
        {&WallTile::m_Inner_TL, "inner_TL"},   {&WallTile::m_Inner_TR, "inner_TR"},
        {&WallTile::m_Inner_DL, "inner_DL"},   {&WallTile::m_Inner_DR, "inner_DR"},
        {&WallTile::m_Wall_T, "wall_T"},       {&WallTile::m_Wall_L, "wall_L"},
        {&WallTile::m_Wall_R, "wall_R"},       {&WallTile::m_Wall_D, "wall_D"},
    }};
    std::array<std::string, kSlots.size()> sprites;
    for (std::size_t i = 0; i < kSlots.size(); ++i)
        sprites[i] = std::string("sprites/tiles/walls/soft/") + kSlots[i].second + ".svg";
    return engine::MakePrefab("WALL", [kSlots, sprites](engine::GameObject& go) {
        auto* wall = go.AddComponent<WallTile>();
        // No quarter renderers: the tile map's rule tile draws the wall and Configure would clear them, so they
        // could never show, and walls are most of a level's cells (each renderer is visited every frame).
        for (std::size_t i = 0; i < kSlots.size(); ++i) wall->*kSlots[i].first = sprites[i];
    });
}

// A closed side of a shifter: a thin solid strip on "Wall" along that edge, clear of the cell's centre, so
// the slide stops in the shifter when it meets the deflector and can leave through the open sides.
void ClosedSide(engine::GameObject& deflector, const char* name, glm::vec2 offset, glm::vec2 size) {
    engine::GameObject& side = P::Child(deflector, name);
    P::OnLayer(side, "Wall");
    P::Box(side, size, false, offset);
}

// The kind's corner names the two closed sides, made as solid strips on children of the deflector,
// while the root's own box is only a trigger and blocks nothing.
engine::PrefabPtr Shifter(WorldTileType kind) {
    return engine::MakePrefab(WorldTileTypeName(kind), [kind](engine::GameObject& go) {
        go.tag = "Shifter";
        auto* shifter = go.AddComponent<ShifterTile>();
        shifter->m_Type = kind;
        shifter->m_FillRenderer = Floor(go);
        P::Box(go, {kCellTrigger, kCellTrigger}, true);
        const char* corner = kind == WorldTileType::SHIFTER_TOP_RIGHT  ? "top_right"
                             : kind == WorldTileType::SHIFTER_TOP_LEFT ? "top_left"
                             : kind == WorldTileType::SHIFTER_DOWN_RIGHT ? "down_right"
                                                                         : "down_left";
        engine::GameObject& art = P::Child(go, "Deflector");
        shifter->m_Renderer = P::Sprite(art, "", S::CELL_ART);
        shifter->m_Animator = P::States(art, fmt::format("shifter_{}", corner), {"idle", "action"});
        // The two flags split the corner into a vertical and a horizontal side: SHIFTER_TOP_LEFT
        // gives top true and right false, so the strips are ClosedTop at y 0.3 and ClosedLeft at x
        // -0.3.
        const bool top = kind == WorldTileType::SHIFTER_TOP_RIGHT || kind == WorldTileType::SHIFTER_TOP_LEFT;
        const bool right = kind == WorldTileType::SHIFTER_TOP_RIGHT || kind == WorldTileType::SHIFTER_DOWN_RIGHT;
        // A strip 0.4 thick centred 0.3 from the middle covers 0.1 to 0.5, reaching the cell's
        // edge and leaving the centre free.
        ClosedSide(art, top ? "ClosedTop" : "ClosedDown", {0.0f, top ? 0.3f : -0.3f}, {0.9f, 0.4f});
        ClosedSide(art, right ? "ClosedRight" : "ClosedLeft", {right ? 0.3f : -0.3f, 0.0f}, {0.4f, 0.9f});
    });
}

// Works out the clip name from the kind's distance to TELEPORT_VERTICLE_1, so the teleport kinds
// must stay consecutive in the enum, vertical before horizontal in each pair.
engine::PrefabPtr Teleport(WorldTileType kind) {
    const int index = Value(kind) - Value(WorldTileType::TELEPORT_VERTICLE_1);
    // Index 3 gives 3 / 2 + 1 = 2 and is odd, so the result is "teleport_2_horizontal"; index 0
    // gives "teleport_1_vertical".
    const std::string clips = fmt::format("teleport_{}_{}", index / 2 + 1, index % 2 == 0 ? "vertical" : "horizontal");
    return engine::MakePrefab(WorldTileTypeName(kind), [clips](engine::GameObject& go) {
        auto* teleport = go.AddComponent<TeleportTile>();
        teleport->m_FillRenderer = Floor(go);
        engine::GameObject& art = P::Child(go, "Portal");
        P::Sprite(art, "", S::CELL_ART);
        teleport->m_Animator = P::States(art, clips, {"idle", "enter"});
    });
}

engine::PrefabPtr TimerWall() {
    return engine::MakePrefab("TIMER_WALL", [](engine::GameObject& go) {
        auto* timer = go.AddComponent<TimerWallTile>();
        timer->m_FillRenderer = Floor(go);
        // The whole cell: closed, it stops a slide in the cell before it like any wall.
        timer->m_Collider = P::Box(go, {1.0f, 1.0f}, false);
        engine::GameObject& art = P::Child(go, "Gate");
        P::Sprite(art, "", S::CELL_ART);
        timer->m_Animator = P::States(art, "timer_wall", {"trigger", "wall"});
    });
}

// The cell root stays put with the floor, and only the Skull child carries the body, trigger and
// tag, so the hazard can fly across other cells.
engine::PrefabPtr Skull(WorldTileType kind) {
    const SkullMovementDirection direction = kind == WorldTileType::SKULL_FLYING_UP     ? SkullMovementDirection::UP
                                             : kind == WorldTileType::SKULL_FLYING_DOWN ? SkullMovementDirection::DOWN
                                             : kind == WorldTileType::SKULL_FLYING_LEFT ? SkullMovementDirection::LEFT
                                                                                        : SkullMovementDirection::RIGHT;
    return engine::MakePrefab(WorldTileTypeName(kind), [direction](engine::GameObject& go) {
        auto* tile = go.AddComponent<SkullTile>();
        tile->m_FillRenderer = Floor(go);
        tile->m_OriginalMovementDirection = direction;
        tile->m_WhatIsWallMask = engine::LayerMask(P::WallMask());

        engine::GameObject& skull = P::Child(go, "Skull");
        skull.tag = "Skull";
        P::Sprite(skull, "", S::MOVING_HAZARD);
        P::States(skull, "skull", {"fly"});
        P::Box(skull, {0.6f, 0.6f}, true);
        tile->m_SkullRigidbody = P::MovedByVelocity(skull);
        tile->m_SkullTransform = &skull.transform();

        // A sibling of the skull rather than its child, so the skull's movement does not drag the
        // effect along.
        engine::GameObject& effect = P::Child(go, "BounceEffect");
        P::Sprite(effect, "", S::MOVING_HAZARD);
        tile->m_SkullEffectTrans = &effect.transform();
        // This overload maps each state name to a full clip name, where the other calls pass one
        // common name and a list of states.
        tile->m_SkullEffectAnimator = P::States(
            effect, {{"effect_idle", "skull_bounce_effect_idle"}, {"effect_show", "skull_bounce_effect_show"}});
    });
}

// The four cannon kinds differ only in name and m_Type; sprite, collider and fire point are the
// same. The cannon is a solid cell on the Wall layer, and its floor is on a child because the
// root's renderer holds the art.
engine::PrefabPtr Cannon(WorldTileType kind) {
    // Made once, outside the lambda, so that every cannon from this template shares one bullet
    // template.
    engine::PrefabPtr bullet = CellPrefabs::CannonBullet();
    return engine::MakePrefab(WorldTileTypeName(kind), [kind, bullet](engine::GameObject& go) {
        go.tag = "Cannon";
        P::OnLayer(go, "Wall");
        P::Sprite(go, "", S::CELL_ART);
        P::States(go, "cannon", {"idle", "fire"});
        P::Box(go, {1.0f, 1.0f}, false);
        auto* cannon = go.AddComponent<CannonTile>();
        cannon->m_Type = kind;
        cannon->m_BulletPrefab = bullet;
        // Half a unit up from the centre, which is the top edge of the one-unit cell.
        cannon->m_FirePoint = &P::Child(go, "FirePoint", {0.0f, 0.5f, 0.0f}).transform();
        cannon->m_FillableRenderer = P::Sprite(P::Child(go, "Floor"), kFloor, S::FLOOR);
    });
}

// The spike cell gets no renderer or collider of its own here; it only hands SpikeTile the two
// colours and the row template.
engine::PrefabPtr Spike() {
    engine::PrefabPtr row = CellPrefabs::SpikeRow();
    // The block itself is a solid cell of the tile map, drawn by its runtime tile.
    return engine::MakePrefab("SPIKE", [row](engine::GameObject& go) {
        auto* spike = go.AddComponent<SpikeTile>();
        spike->m_TriggerPrefab = row;
        spike->m_OriginalColor = engine::Color::White();
        spike->m_WallColor = engine::Color::FromBytes(120, 128, 150);
    });
}

engine::PrefabPtr RockHead() {
    return engine::MakePrefab("ROCK_HEAD", [](engine::GameObject& go) {
        go.tag = "Big Head";
        P::OnLayer(go, "Wall");
        P::Sprite(go, "", S::CELL_ART);
        P::States(go, "rock_head", {"idle", "attack", "back_to_idle"});
        P::Box(go, {1.0f, 1.0f}, false);
        go.AddComponent<RockHeadTile>();
        // Never painted: the tile map's paint under it stays covered by floor.
        P::Sprite(P::Child(go, "Floor"), kFloor, S::FLOOR);
    });
}

// The box is a trigger, so it does not block movement; at 0.9 of the cell it leaves 0.05 free on
// each side.
engine::PrefabPtr DeathZone() {
    return engine::MakePrefab("DEATH_ZONE", [](engine::GameObject& go) {
        go.tag = "Death Zone";
        P::Sprite(go, "", S::CELL_ART);
        P::States(go, "death_zone", {"idle"});
        P::Box(go, {kCellTrigger, kCellTrigger}, true);
        go.AddComponent<DeathZoneTile>()->m_FillableRenderer = P::Sprite(P::Child(go, "Floor"), kFloor, S::FLOOR);
    });
}

} // namespace

std::string CellPrefabs::PathOf(WorldTileType kind) {
    // The kind's name in PascalCase: CANNON_FIRE_RIGHT is "CannonFireRight", TELEPORT_VERTICLE_1 "TeleportVerticle1".
    std::string path = TILES_PATH;
    bool wordStart = true;
    for (const char* c = WorldTileTypeName(kind); *c; ++c) {
        // The underscore is dropped and only marks the next character to be kept as it is; in
        // TELEPORT_VERTICLE_1 that also carries the digit over.
        if (*c == '_') {
            wordStart = true;
            continue;
        }
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values.
        path += wordStart ? *c : static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        wordStart = false;
    }
    return path;
}

engine::PrefabPtr CellPrefabs::SpikeRow() {
    return engine::MakePrefab("SpikeRow", [](engine::GameObject& go) {
        P::Sprite(go, "", S::SPIKES);
        P::States(go, "spike_row", {"disappear", "action_spike"});
        P::Box(go, {kCellTrigger, kCellTrigger}, true);
        go.AddComponent<SpikeTrigger>();
    });
}

engine::PrefabPtr CellPrefabs::CannonBullet() {
    return engine::MakePrefab("CannonBullet", [](engine::GameObject& go) {
        go.tag = "Cannon Bullet";
        auto* renderer = P::Sprite(go, "", S::MOVING_HAZARD);
        P::States(go, "cannon_bullet", {"fly"});
        // The qualified name is required: inside this member function, plain CannonBullet means
        // the function itself, not the tile class.
        auto* bullet = go.AddComponent<Kelvo::Trezmo::Tiles::CannonBullet>();
        bullet->m_Renderer = renderer;
        bullet->m_Collider = P::Box(go, {0.8f, 0.5f}, true);
        bullet->m_Rigidbody = P::MovedByVelocity(go);
        bullet->m_WhatIsWallMask = engine::LayerMask(P::WallMask());
        engine::GameObject& explosion = P::Child(go, "Explosion");
        P::Sprite(explosion, "", S::MOVING_HAZARD);
        bullet->m_ExplosionTrans = &explosion.transform();
        bullet->m_ExplosionAnimator =
            P::States(explosion, "cannon_explosion", {"bullet_waiting_for_explode", "bullet_explode"});
    });
}

engine::PrefabPtr CellPrefabs::For(WorldTileType kind) {
    switch (kind) {
    case WorldTileType::WALL: return Wall();
    case WorldTileType::STARTING_TILE:
    case WorldTileType::FILLABLE_TILE: return Fillable(kind);
    case WorldTileType::SHIFTER_TOP_RIGHT:
    case WorldTileType::SHIFTER_TOP_LEFT:
    case WorldTileType::SHIFTER_DOWN_RIGHT:
    case WorldTileType::SHIFTER_DOWN_LEFT: return Shifter(kind);
    case WorldTileType::CANNON_FIRE_RIGHT:
    case WorldTileType::CANNON_FIRE_LEFT:
    case WorldTileType::CANNON_FIRE_UP:
    case WorldTileType::CANNON_FIRE_DOWN: return Cannon(kind);
    case WorldTileType::SPIKE: return Spike();
    case WorldTileType::ROCK_HEAD: return RockHead();
    case WorldTileType::SKULL_FLYING_UP:
    case WorldTileType::SKULL_FLYING_DOWN:
    case WorldTileType::SKULL_FLYING_LEFT:
    case WorldTileType::SKULL_FLYING_RIGHT: return Skull(kind);
    case WorldTileType::TIMER_WALL: return TimerWall();
    case WorldTileType::DEATH_ZONE: return DeathZone();
    default: break;
    }
    // Teleports are not listed in the switch but recognised by this test; a kind that fails it too
    // has no template and yields nullptr.
    if (WorldTileUtils::IsTeleportTile(kind)) return Teleport(kind);
    return nullptr;
}

// Needs the enum to run from 0 to WORLD_TILE_TYPE_COUNT - 1 without gaps, as each number is cast
// straight to a kind. A new kind therefore needs a name for PathOf and a branch in For.
void CellPrefabs::RegisterAll() {
    for (int value = 0; value < WORLD_TILE_TYPE_COUNT; ++value) {
        const auto kind = static_cast<WorldTileType>(value);
        engine::Resources::Register(PathOf(kind), For(kind));
    }
}

} // namespace content
