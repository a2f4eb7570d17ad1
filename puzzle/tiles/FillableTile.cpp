// FillableTile: the paint state, the fill renderer and the neighbours told about painting.
#include "puzzle/tiles/FillableTile.h"

#include "puzzle/level/LevelLoader.h"

#include "engine/base/CachedCast.h"

#include <array>

namespace Kelvo::Trezmo::Tiles {
namespace {

// Up, right, down, left.
constexpr std::array<glm::ivec3, FillableTile::NEIGHBOR_COUNT> kNeighborOffsets{
    {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}}};

engine::Component* FindTriggerable(const engine::GameObject& object) {
    // The first matching component wins; any further one on the same object is not triggered.
    for (const auto& component : object.components())
        if (engine::CachedCast<ITriggerByNeighborTile>(component.get())) return component.get();
    return nullptr;
}

} // namespace

void FillableTile::Configure() {
    m_HasFilled = false;
    if (!m_FillRenderer) m_FillRenderer = GetComponent<engine::SpriteRenderer>();
    if (m_FillRenderer) m_FillRenderer->SetEnabled(true);
    // Cleared before the loader check, so a return without a loader leaves no neighbours from an
    // earlier Configure.
    for (engine::Ref<engine::Component>& neighbor : m_TriggerNeighbors) neighbor.reset();
    Level::LevelLoader* loader = GetLevelLoader();
    if (loader == nullptr) return;
    const glm::ivec3 cell = GetTilePosition(loader->LevelMapHandler());
    for (int i = 0; i < NEIGHBOR_COUNT; ++i) {
        // For cell (3, 2), index 0 looks at (3, 3) and index 3 at (2, 2).
        const glm::ivec3 at = cell + kNeighborOffsets[static_cast<std::size_t>(i)];
        const WorldTilePtr neighbor = loader->GetWorldTileByTilePos(at);
        // A position without a tile or without a scene object stores an empty reference, which
        // Fill skips.
        engine::GameObject* object = neighbor ? neighbor->RefGameObject() : nullptr;
        m_TriggerNeighbors[i] = object ? FindTriggerable(*object) : nullptr;
    }
}

void FillableTile::Fill() {
    m_HasFilled = true;
    if (m_FillRenderer) m_FillRenderer->SetEnabled(false);
    for (int i = 0; i < NEIGHBOR_COUNT; ++i)
        if (ITriggerByNeighborTile* neighbor = TriggerNeighbor(i)) neighbor->Trigger();
}

ITriggerByNeighborTile* FillableTile::TriggerNeighbor(int index) const {
    if (index < 0 || index >= NEIGHBOR_COUNT) return nullptr;
    // The array holds plain components, so the interface is looked up again on each call. A
    // neighbour destroyed since Configure reads empty and gives nullptr.
    return engine::CachedCast<ITriggerByNeighborTile>(m_TriggerNeighbors[index].get());
}

} // namespace Kelvo::Trezmo::Tiles
