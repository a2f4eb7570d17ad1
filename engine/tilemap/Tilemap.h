// Tilemap: tiles placed in the cells of a grid, the data each tile gives its cells, and cell/world conversion.
#pragma once

#include "engine/base/CachedCast.h"
#include "engine/object/Component.h"
#include "engine/tilemap/CellBounds.h"
#include "engine/tilemap/CellIndex.h"
#include "engine/tilemap/TileBase.h"
#include "engine/tilemap/TilemapCell.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Grid;

/// A tile map. It keeps a tile per occupied cell and the data that tile gives the cell (sprite, colour,
/// rotation, collider kind, object to place). When a cell changes, it and its eight neighbours are refreshed,
/// so rule tiles follow their surroundings. Placing a tile instantiates its object (a child of this object at
/// the cell's centre) and then calls the tile's StartUp; both happen again only when another tile is placed
/// there or a refresh gives the cell another object template. Cells are laid out by the Grid on this object or
/// an ancestor (1 x 1 units without one), in this object's local space.
class Tilemap : public Component {
public:
    /// The tile at the cell, or null. Valid while the map holds the tile.
    TileBase* GetTile(glm::ivec3 cell) const;
    /// The tile at the cell when it is of class T, else null.
    template <class T>
    T* GetTile(glm::ivec3 cell) const {
        return CachedCast<T>(GetTile(cell));
    }
    /// True when the cell holds a tile.
    bool HasTile(glm::ivec3 cell) const { return m_index.Get(cell) != CellIndex::kNone; }
    /// Places a tile (null empties the cell) and refreshes the cell and its neighbours.
    void SetTile(glm::ivec3 cell, std::shared_ptr<TileBase> tile);
    /// Places many tiles at once: rule tiles and StartUp see the whole batch in place.
    void SetTiles(const std::vector<std::pair<glm::ivec3, std::shared_ptr<TileBase>>>& tiles);
    /// Replaces every cell holding `from` by `to` (null empties them), then refreshes as one batch.
    void SwapTile(const TileBase* from, std::shared_ptr<TileBase> to);
    /// Empties every cell and the bounds.
    void ClearAllTiles();
    /// Asks the cell's tile again for its data (after the tile asset was changed).
    void RefreshTile(glm::ivec3 cell);
    /// Asks every tile again for the data of its cells.
    void RefreshAllTiles();

    /// The box of cells the map spans: every cell that has held a tile since the last CompressBounds, and any
    /// box added with EncloseBounds.
    const CellBounds& cellBounds() const { return m_bounds; }
    /// The size of cellBounds in cells.
    glm::ivec3 size() const { return m_bounds.size; }
    /// The lowest corner of cellBounds.
    glm::ivec3 origin() const { return m_bounds.position; }
    /// Shrinks the bounds to the occupied cells.
    void CompressBounds();
    /// Grows the bounds to hold a box (a map's full extent when its edges are empty).
    void EncloseBounds(const CellBounds& box);
    /// Number of occupied cells.
    int tileCount() const { return static_cast<int>(m_slots.size() - m_freeSlots.size()); }

    /// The cell size of the grid laid over this map.
    glm::vec3 cellSize() const;
    /// The lower-left corner of a cell in this object's local space.
    glm::vec3 CellToLocal(glm::ivec3 cell) const;
    /// The cell holding a point of this object's local space.
    glm::ivec3 LocalToCell(glm::vec3 local) const;
    /// The lower-left corner of a cell in world space.
    glm::vec3 CellToWorld(glm::ivec3 cell) const;
    /// The cell holding a world point.
    glm::ivec3 WorldToCell(glm::vec3 world) const;
    /// The centre of a cell in world space.
    glm::vec3 GetCellCenterWorld(glm::ivec3 cell) const;

    /// The cell's sprite ("" when empty).
    const std::string& GetSprite(glm::ivec3 cell) const;
    /// The cell's colour (white when empty).
    Color GetColor(glm::ivec3 cell) const;
    /// Sets an occupied cell's colour; it holds until another tile is placed there.
    void SetColor(glm::ivec3 cell, Color color);
    /// The colour all cells are multiplied by when drawn.
    Color color() const { return m_color; }
    /// Sets the colour of the whole map.
    void SetColor(Color color);
    /// The cell's collider kind (None when empty).
    TileColliderType GetColliderType(glm::ivec3 cell) const;
    /// The object placed on the cell by its tile, or null.
    GameObject* GetInstantiatedObject(glm::ivec3 cell) const;
    /// The kept record of an occupied cell, or null.
    const TilemapCell* FindCell(glm::ivec3 cell) const;
    /// Calls fn for every occupied cell, row by row from the lowest y upwards and within a row from the left.
    /// Colliders and renderers read the map through this.
    void ForEachCell(const std::function<void(const TilemapCell&)>& fn) const;
    /// Goes up by one whenever a tile, a cell's data or a colour changes (readers rebuild when it moved).
    uint64_t version() const { return m_version; }

private:
    // Cells to refresh, with whether a tile was just placed there; gathered in any order, then sorted and merged.
    using CellSet = std::vector<std::pair<glm::ivec3, bool>>;

    const Grid* FindGrid() const;
    void Assign(glm::ivec3 cell, std::shared_ptr<TileBase> tile, CellSet& changed);
    void Refresh(const CellSet& changed, bool withNeighbours);
    void Place(TilemapCell& cell);

    // The grid found above this map, kept while neither the hierarchy nor the set of grids changed.
    mutable const Grid* m_grid = nullptr;
    mutable unsigned long long m_gridHierarchyVersion = ~0ull;
    mutable unsigned long long m_gridLayoutVersion = ~0ull;

    TilemapCell* MutableCell(glm::ivec3 cell);
    TilemapCell& AddCell(glm::ivec3 cell);
    void RemoveCell(glm::ivec3 cell);
    const std::vector<const TilemapCell*>& ScanOrder() const;

    // Occupied cells sit in slots (a deque, so records stay put as cells come and go) found through the chunked
    // index; rule tiles read eight neighbours per cell. The scan order is kept aside and rebuilt only after
    // cells were added or removed.
    std::deque<TilemapCell> m_slots;
    std::vector<int> m_freeSlots;
    CellIndex m_index;
    mutable std::vector<const TilemapCell*> m_scan;
    mutable bool m_scanStale = false;
    CellBounds m_bounds;
    Color m_color = Color::White();
    uint64_t m_version = 0;
};

} // namespace engine
