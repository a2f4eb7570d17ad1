// SpikeTile: choosing the floor cells beside the block and placing a spike row on each.
#include "puzzle/tiles/SpikeTile.h"

#include "core/Logger.h"
#include "puzzle/level/LevelLoader.h"
#include "puzzle/level/WorldTile.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/tween/TweenManager.h"

#include <array>

namespace Kelvo::Trezmo::Tiles {
namespace {
// Surrounds a block with spike rows: Configure walks a fixed table of four sides, looks up the
// neighbouring cell through the level loader, and has AddSpikes build a row where the cell
// qualifies. Each entry pairs a cell offset with the rotation for that side.
struct Side {
    glm::ivec3 offset;
    float angle; // degrees, turning the row's spikes away from the block
};
// Up, left, right, down: the order the rows are made in.
constexpr std::array<Side, 4> kSides{{
    {{0, 1, 0}, 0.0f},
    {{-1, 0, 0}, 90.0f},
    {{1, 0, 0}, -90.0f},
    {{0, -1, 0}, 180.0f},
}};

// Walls, shifters and other special cells fail this test and so get no spikes.
bool IsPlainFloor(WorldTileType type) {
    return type == WorldTileType::STARTING_TILE || type == WorldTileType::FILLABLE_TILE;
}
} // namespace

void SpikeTile::Configure() {
    BaseTileBehaviour::Configure();
    m_Triggers = Kelvo::List<engine::Ref<SpikeTrigger>>();
    Level::LevelLoader* loader = GetLevelLoader();
    if (!loader) {
        Logger::e("Spike tile: no level loader to find its neighbours.");
        return;
    }
    const glm::ivec3 cell = GetTilePosition();
    for (const Side& side : kSides) {
        // For a block at (3, 2, 0), the left entry looks up (2, 2, 0) and passes 90 degrees. A
        // null result, where no tile exists, is skipped.
        const WorldTilePtr neighbour = loader->GetWorldTileByTilePos(cell + side.offset);
        if (neighbour && IsPlainFloor(neighbour->Type())) AddSpikes(neighbour->WorldLocation(), side.angle);
    }
}

void SpikeTile::AddSpikes(glm::vec3 worldPos, float angle) {
    if (!m_TriggerPrefab.get()) {
        Logger::e("Spike tile has no spike row template: " + gameObject().name);
        return;
    }
    engine::GameObject* row = engine::Instantiate(m_TriggerPrefab.get());
    SpikeTrigger* trigger = row->GetComponent<SpikeTrigger>();
    if (!trigger) {
        Logger::e("Spike row template has no SpikeTrigger: " + row->name);
        // The instance already exists at this point, so it is destroyed rather than left in the
        // scene without a trigger.
        engine::Destroy(row);
        return;
    }
    trigger->VTransform().SetParent(&VTransform(), true);
    // Half a cell in x and y moves from corner to centre: (2, 2) becomes (2.5, 2.5).
    trigger->VTransform().SetPosition(worldPos + glm::vec3(0.5f, 0.5f, 0.0f));
    trigger->VTransform().SetRotation(angle);
    trigger->Configure();
    m_Triggers.Add(trigger);
}

void SpikeTile::OnDestroy() {
    BaseTileBehaviour::OnDestroy();
    engine::TweenManager::Get().Kill(BLINK_SEQUENCE_ID);
}

} // namespace Kelvo::Trezmo::Tiles
