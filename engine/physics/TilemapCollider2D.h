// TilemapCollider2D: the solid cells of the tile map on the same object as a collider.
#pragma once

#include "engine/physics/Collider2D.h"

#include <cstdint>

namespace engine {

class Tilemap;

/// Collides where the object's Tilemap has cells whose collider kind is not None: one box per cell, or, with
/// usedByComposite, nothing of its own while the object's CompositeCollider2D merges the cells. It follows the
/// map: cells changed by game code take effect at the next physics step.
class TilemapCollider2D : public Collider2D {
public:
    /// The solid cells now (x, y of cells with a collider kind other than None), in the map's scan order.
    std::vector<glm::ivec2> SolidCells() const;
    /// The tile map it reads, or null (logged once) when the object has none.
    const Tilemap* tilemap() const;
    /// The map's change count the shapes were last built from.
    std::uint64_t builtVersion() const { return m_builtVersion; }

protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;
    void PollSource() override;

private:
    mutable std::uint64_t m_builtVersion = 0;
    mutable bool m_reportedMissing = false;
};

} // namespace engine
