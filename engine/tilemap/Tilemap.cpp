// Tilemap: cell storage, batch refresh of cells and their neighbours, placed objects and conversions.
#include "engine/tilemap/Tilemap.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/RuleTile.h"

#include <glm/common.hpp>
#include <glm/ext/vector_int3_sized.hpp>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Keeps the tiles of a map in slots found through a cell index, and derives each cell's data,
// colour and placed object from its tile. Edits go through Assign, which stores tiles and lists
// the changed cells, and then Refresh, which asks the tiles for data and places objects. Whole-map
// walks share one cached list in scan order, which goes stale when a cell is added or removed. The
// version counter moves with changes, so readers can tell when to rebuild.
const std::string kNoSprite;

using CellList = std::vector<std::pair<glm::ivec3, bool>>;

// The map's scan order: by z, then y, then x.
bool ScanBefore(const glm::ivec3& a, const glm::ivec3& b) {
    if (a.z != b.z) return a.z < b.z;
    if (a.y != b.y) return a.y < b.y;
    return a.x < b.x;
}

// Puts the cells in scan order (z, then y, then x) with each cell once, marked placed when any entry was. A
// batch covers most of its box (a whole level and its neighbours), so the cells are marked in a grid over the
// box and read back row by row; scattered cells are sorted instead.
void SortAndMerge(CellList& cells) {
    if (cells.empty()) return;
    glm::ivec3 lo = cells.front().first, hi = lo;
    for (const auto& [cell, placed] : cells) {
        lo = glm::min(lo, cell);
        hi = glm::max(hi, cell);
    }
    // Widened to 64 bits before subtracting, since two distant int coordinates can differ by more
    // than an int holds.
    const glm::i64vec3 span = glm::i64vec3(hi) - glm::i64vec3(lo) + glm::i64vec3(1);
    const long long volume = span.x * span.y * span.z;
    // Bounds the grid's memory by the number of entries. Two entries at x 0 and x 1000 span 1001
    // cells, over the limit of 4 * 2 + 256 = 264, so they are sorted; a full 3 x 3 block spans 9
    // and uses the grid.
    if (volume <= 4 * static_cast<long long>(cells.size()) + 256) {
        std::vector<unsigned char> marks(static_cast<std::size_t>(volume), 0);  // 1: refresh, 2: placed
        auto at = [&](glm::ivec3 c) {
            return static_cast<std::size_t>(((c.z - lo.z) * span.y + (c.y - lo.y)) * span.x + (c.x - lo.x));
        };
        for (const auto& [cell, placed] : cells) {
            unsigned char& mark = marks[at(cell)];
            // The larger mark wins, so a placed entry survives a neighbour entry for the same cell
            // in either order.
            mark = std::max<unsigned char>(mark, placed ? 2 : 1);
        }
        cells.clear();
        std::size_t i = 0;
        for (int z = lo.z; z <= hi.z; ++z)
            for (int y = lo.y; y <= hi.y; ++y)
                for (int x = lo.x; x <= hi.x; ++x, ++i)
                    if (marks[i] != 0) cells.emplace_back(glm::ivec3(x, y, z), marks[i] == 2);
        return;
    }
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return ScanBefore(a.first, b.first);
        return a.second > b.second;  // placed first, so the kept entry says so
    });
    // Relies on the sort above: equal cells are adjacent, and unique keeps the first of each run.
    cells.erase(std::unique(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                cells.end());
}

} // namespace

TileBase* Tilemap::GetTile(glm::ivec3 cell) const {
    const TilemapCell* c = FindCell(cell);
    return c ? c->tile.get() : nullptr;
}

const TilemapCell* Tilemap::FindCell(glm::ivec3 cell) const {
    const int slot = m_index.Get(cell);
    return slot == CellIndex::kNone ? nullptr : &m_slots[static_cast<std::size_t>(slot)];
}

TilemapCell* Tilemap::MutableCell(glm::ivec3 cell) {
    // The cast is sound because this method is not const, so the record it reaches belongs to a
    // map open to change.
    return const_cast<TilemapCell*>(static_cast<const Tilemap*>(this)->FindCell(cell));
}

TilemapCell& Tilemap::AddCell(glm::ivec3 cell) {
    int slot;
    // Freed slots are reused before the deque grows. Growing at the end leaves existing records
    // where they are, so references to them stay valid.
    if (!m_freeSlots.empty()) {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        slot = static_cast<int>(m_slots.size());
        m_slots.emplace_back();
    }
    m_index.Set(cell, slot);
    m_scanStale = true;
    TilemapCell& c = m_slots[static_cast<std::size_t>(slot)];
    c.cell = cell;
    return c;
}

void Tilemap::RemoveCell(glm::ivec3 cell) {
    const int slot = m_index.Get(cell);
    if (slot == CellIndex::kNone) return;
    // Resetting also releases the tile, and the missing tile is how ScanOrder tells a free slot
    // from an occupied one.
    m_slots[static_cast<std::size_t>(slot)] = TilemapCell{};  // a free slot holds no tile
    m_freeSlots.push_back(slot);
    m_index.Set(cell, CellIndex::kNone);
    m_scanStale = true;
}

void Tilemap::SetTile(glm::ivec3 cell, std::shared_ptr<TileBase> tile) {
    CellSet changed;
    Assign(cell, std::move(tile), changed);
    Refresh(changed, true);
}

void Tilemap::SetTiles(const std::vector<std::pair<glm::ivec3, std::shared_ptr<TileBase>>>& tiles) {
    CellSet changed;
    // Tiles go in without any refresh between them. When a cell is listed twice, the later entry
    // wins.
    for (const auto& [cell, tile] : tiles) Assign(cell, tile, changed);
    Refresh(changed, true);
}

void Tilemap::SwapTile(const TileBase* from, std::shared_ptr<TileBase> to) {
    if (from == nullptr || from == to.get()) return;
    // Matching cells are gathered before any is changed, because Assign with a null tile resets
    // the very records this walk reads.
    std::vector<glm::ivec3> cells;
    for (const TilemapCell* c : ScanOrder())
        if (c->tile.get() == from) cells.push_back(c->cell);
    CellSet changed;
    for (const glm::ivec3& cell : cells) Assign(cell, to, changed);
    Refresh(changed, true);
}

void Tilemap::ClearAllTiles() {
    // Placed objects are destroyed while the records still refer to them; clearing the slots first
    // would leave them in the scene with nothing pointing at them.
    for (const TilemapCell* c : ScanOrder())
        if (GameObject* placed = c->placedObject.get()) Destroy(placed);
    m_slots.clear();
    m_freeSlots.clear();
    m_index.Clear();
    // The cached list points into the slots just cleared, so it must be rebuilt before its next
    // use.
    m_scanStale = true;
    m_bounds = {};
    ++m_version;
}

void Tilemap::RefreshTile(glm::ivec3 cell) {
    // Marked as not placed, so the cell keeps its object and StartUp is not called unless the
    // refresh yields another template.
    CellSet one{{cell, false}};
    Refresh(one, false);
}

void Tilemap::RefreshAllTiles() {
    CellSet all;
    all.reserve(static_cast<std::size_t>(tileCount()));
    for (const TilemapCell* c : ScanOrder()) all.emplace_back(c->cell, false);
    Refresh(all, false);
}

void Tilemap::Assign(glm::ivec3 cell, std::shared_ptr<TileBase> tile, CellSet& changed) {
    TilemapCell* found = MutableCell(cell);
    if (!tile) {
        // Emptying an empty cell adds nothing to the list, so a batch of such edits ends early in
        // Refresh and leaves the version alone.
        if (found == nullptr) return;
        if (GameObject* placed = found->placedObject.get()) Destroy(placed);
        RemoveCell(cell);
        changed.emplace_back(cell, false);
        return;
    }
    if (found != nullptr && found->tile == tile) return;  // the same tile again changes nothing
    TilemapCell& c = found ? *found : AddCell(cell);
    c.tile = std::move(tile);
    // Lets the coming refresh take the new tile's colour in place of one set for the previous
    // tile.
    c.colorSet = false;
    changed.emplace_back(cell, true);
    // Bounds only grow here; emptying a cell does not shrink them.
    m_bounds.Encapsulate(cell);
}

void Tilemap::Refresh(const CellSet& changed, bool withNeighbours) {
    if (changed.empty()) return;
    // The value says whether a tile was just placed in the cell (as opposed to a neighbour refresh). Each cell
    // is refreshed once, in scan order, as placed when any entry says so (an emptied cell is skipped anyway).
    CellSet cells = changed;
    if (withNeighbours) {
        cells.reserve(changed.size() * (RuleTile::kNeighborOffsets.size() + 1));
        for (const auto& [cell, placed] : changed)
            for (const glm::ivec3& offset : RuleTile::kNeighborOffsets) cells.emplace_back(cell + offset, false);
    }
    SortAndMerge(cells);

    for (const auto& [cell, placed] : cells) {
        TilemapCell* found = MutableCell(cell);
        if (found == nullptr) continue;
        TilemapCell& c = *found;
        // Starts from defaults for each cell, so a value the tile leaves unset does not linger
        // from the last refresh.
        TileData data;
        c.tile->GetTileData(cell, *this, data);
        c.data = std::move(data);
        if (!c.colorSet) c.color = c.data.color;
    }
    ++m_version;

    // Objects and StartUp come after every cell has its data, and StartUp may itself change the map.
    for (const auto& [cell, placed] : cells) {
        // Looked up again for each cell, since the StartUp of an earlier one may have emptied or
        // replaced it.
        TilemapCell* c = MutableCell(cell);
        if (c == nullptr) continue;
        if (!placed && c->data.gameObject == c->placedTemplate) continue;
        Place(*c);
        // This copy keeps the tile alive through its own StartUp, even if that call removes it
        // from the map.
        std::shared_ptr<TileBase> tile = c->tile;
        GameObject* object = c->placedObject.get();
        tile->StartUp(cell, *this, object);
    }
}

void Tilemap::Place(TilemapCell& c) {
    if (GameObject* old = c.placedObject.get()) Destroy(old);
    c.placedObject.reset();
    // Recorded even when null, so the next refresh compares against what was really placed.
    c.placedTemplate = c.data.gameObject;
    if (c.placedTemplate) c.placedObject = Instantiate(c.placedTemplate, &transform(), GetCellCenterWorld(c.cell));
}

void Tilemap::CompressBounds() {
    // Starting over also drops boxes added by EncloseBounds.
    m_bounds = {};
    for (const TilemapCell* c : ScanOrder()) m_bounds.Encapsulate(c->cell);
}

void Tilemap::EncloseBounds(const CellBounds& box) {
    if (box.empty()) return;
    m_bounds.Encapsulate(box.position);
    // The box's max lies one past its last cell: position (0, -5, 0) with size (10, 5, 1) ends at
    // cell (9, -1, 0).
    m_bounds.Encapsulate(box.max() - glm::ivec3(1));
}

const Grid* Tilemap::FindGrid() const {
    // Tiles convert cells on every configure and move; walking up the parents each time showed in loading.
    if (m_gridHierarchyVersion != Transform::hierarchyVersion() || m_gridLayoutVersion != Grid::layoutVersion()) {
        // A null result is cached as well, so a map without a grid does not search again until
        // either version moves.
        m_grid = gameObject().GetComponentInParent<Grid>();
        m_gridHierarchyVersion = Transform::hierarchyVersion();
        m_gridLayoutVersion = Grid::layoutVersion();
    }
    return m_grid;
}

glm::vec3 Tilemap::cellSize() const {
    const Grid* grid = FindGrid();
    return grid ? grid->cellSize() : glm::vec3(1.0f, 1.0f, 0.0f);
}

glm::vec3 Tilemap::CellToLocal(glm::ivec3 cell) const { return Grid::CellToLocal(cell, cellSize()); }

glm::ivec3 Tilemap::LocalToCell(glm::vec3 local) const { return Grid::LocalToCell(local, cellSize()); }

glm::vec3 Tilemap::CellToWorld(glm::ivec3 cell) const { return transform().TransformPoint(CellToLocal(cell)); }

glm::ivec3 Tilemap::WorldToCell(glm::vec3 world) const {
    return LocalToCell(transform().InverseTransformPoint(world));
}

glm::vec3 Tilemap::GetCellCenterWorld(glm::ivec3 cell) const {
    // Without a grid, cell (2, -1, 0) has its centre at local (2.5, -0.5, 0).
    return transform().TransformPoint(CellToLocal(cell) + 0.5f * cellSize());
}

const std::string& Tilemap::GetSprite(glm::ivec3 cell) const {
    const TilemapCell* c = FindCell(cell);
    // Returns a reference, so an empty cell needs a string that outlives the call.
    return c ? c->data.sprite : kNoSprite;
}

Color Tilemap::GetColor(glm::ivec3 cell) const {
    const TilemapCell* c = FindCell(cell);
    return c ? c->color : Color::White();
}

void Tilemap::SetColor(glm::ivec3 cell, Color color) {
    TilemapCell* c = MutableCell(cell);
    if (c == nullptr) return;
    c->color = color;
    // Stops later refreshes from overwriting this colour with the tile's.
    c->colorSet = true;
    ++m_version;
}

void Tilemap::SetColor(Color color) {
    m_color = color;
    ++m_version;
}

TileColliderType Tilemap::GetColliderType(glm::ivec3 cell) const {
    const TilemapCell* c = FindCell(cell);
    return c ? c->data.colliderType : TileColliderType::None;
}

GameObject* Tilemap::GetInstantiatedObject(glm::ivec3 cell) const {
    const TilemapCell* c = FindCell(cell);
    return c ? c->placedObject.get() : nullptr;
}

void Tilemap::ForEachCell(const std::function<void(const TilemapCell&)>& fn) const {
    // Walks the cached list itself, so fn must not add or remove cells.
    for (const TilemapCell* c : ScanOrder()) fn(*c);
}

const std::vector<const TilemapCell*>& Tilemap::ScanOrder() const {
    if (m_scanStale) {
        m_scan.clear();
        m_scan.reserve(static_cast<std::size_t>(tileCount()));
        for (const TilemapCell& c : m_slots)
            if (c.tile) m_scan.push_back(&c);
        // Slot order reflects reuse rather than position, hence the sort.
        std::sort(m_scan.begin(), m_scan.end(),
                  [](const TilemapCell* a, const TilemapCell* b) { return ScanBefore(a->cell, b->cell); });
        m_scanStale = false;
    }
    return m_scan;
}

} // namespace engine
