// Reading of Tiled level maps into grids, cell by cell through the editor tileset.
#include "tools/levelcheck/LevelMapReader.h"

#include "puzzle/rules/CellRules.h"

#include "engine/tilemap/TiledLoader.h"

#include <fmt/format.h>

namespace levelcheck {
namespace {

// The game's level loader knows the editor tiles by this tileset name.
constexpr const char* kEditorTileset = "editor_tiles";

} // namespace

// Turns a Tiled map into a grid by looking up the tileset and tile behind each occupied cell's
// gid. A failed load or a layer count other than one ends the reading without a grid. After that,
// each bad cell adds one problem and stays unset while the reading goes on, so a single run
// reports them all. The grid is returned even then, so callers must check the problems before
// relying on it.
MapReading LevelMapReader::Read(const std::string& path) {
    MapReading reading;
    const engine::TiledMapResult result = engine::TiledLoader::ReadMap(path);
    if (!result) {
        reading.problems.push_back(result.error);
        return reading;
    }
    const engine::TiledMap& map = *result.map;
    if (map.layers.size() != 1) {
        reading.problems.push_back(fmt::format("the map has {} tile layers, not one", map.layers.size()));
        return reading;
    }
    const engine::TiledLayer& layer = map.layers[0];
    LevelGrid grid(layer.width, layer.height);
    for (const engine::TiledCell& cell : layer.OccupiedCells()) {
        const engine::TiledTileset* tileset = map.FindTileset(cell.gid);
        const engine::TiledTile* tile = map.FindTile(cell.gid);
        const engine::TiledProperty* name = tile ? tile->FindProperty("name") : nullptr;
        const std::optional<CellKind> kind = name ? CellRules::FromName(name->value) : std::nullopt;
        // A gid counts on from its tileset's firstGid: with firstGid 1, gid 8 is tile id 7. The -1
        // for a missing tileset is never compared, since the first check below rejects that cell.
        const long long id = tileset ? static_cast<long long>(cell.gid) - tileset->firstGid : -1;
        const int column = cell.cell.x;
        // Cell y runs downwards from -1, so y -1 is row 0 and y -3 is row 2; the messages use rows
        // counted from the top.
        const int row = -1 - cell.cell.y;
        if (!tileset || tileset->name != kEditorTileset) {
            reading.problems.push_back(fmt::format("cell at column {} row {}: gid {} is not from the tileset \"{}\"",
                                                   column, row, cell.gid, kEditorTileset));
            continue;
        }
        if (!kind) {
            reading.problems.push_back(fmt::format("cell at column {} row {}: gid {} is not an editor tile of the "
                                                   "catalogue (no \"name\" property naming a cell kind)",
                                                   column, row, cell.gid));
            continue;
        }
        // Name and id must agree, so a tile whose name belongs to another id is refused rather
        // than read as either kind.
        if (static_cast<long long>(*kind) != id) {
            reading.problems.push_back(fmt::format("cell at column {} row {}: tile {} of its tileset is named {}, "
                                                   "whose editor tile id is {}",
                                                   column, row, id, name->value, static_cast<int>(*kind)));
            continue;
        }
        grid.Set({cell.cell.x, cell.cell.y}, kind);
    }
    reading.grid = std::move(grid);
    return reading;
}

} // namespace levelcheck
