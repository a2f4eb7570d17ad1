// Tiled's JSON map layout, written out for generated levels.
#include "tools/levelcheck/generator/TmjWriter.h"

#include <fmt/format.h>

#include <fstream>

namespace levelgen {

// Turns a grid into a Tiled map and stores it. Text walks the cells row by row into one flat list
// of tile numbers and sets it into a fixed JSON frame, and Write puts that text into a file in
// binary mode, so line ends stay the same on every platform.
std::string TmjWriter::Text(const levelcheck::LevelGrid& grid) {
    std::string data;
    for (int row = 0; row < grid.Height(); ++row) {
        for (int column = 0; column < grid.Width(); ++column) {
            // Grid rows lie at negative y: map row 0 is y -1 and row 9 is y -10.
            const std::optional<levelcheck::CellKind> kind = grid.At({column, -1 - row});
            if (!data.empty()) data += ", ";
            // Gid 0 is Tiled's empty cell, so a kind of value 0 becomes 1 and only a cell without
            // a kind gives 0.
            data += std::to_string(kind ? static_cast<int>(*kind) + 1 : 0);
        }
    }
    return fmt::format(R"({{ "compressionlevel":-1,
 "height":{1},
 "infinite":false,
 "layers":[
        {{
         "data":[{2}],
         "height":{1},
         "id":1,
         "name":"Level",
         "opacity":1,
         "type":"tilelayer",
         "visible":true,
         "width":{0},
         "x":0,
         "y":0
        }}],
 "nextlayerid":2,
 "nextobjectid":1,
 "orientation":"orthogonal",
 "renderorder":"right-down",
 "tiledversion":"1.8.2",
 "tileheight":64,
 "tilesets":[
        {{
         "firstgid":1,
         "source":"editor_tiles.tsj"
        }}],
 "tilewidth":64,
 "type":"map",
 "version":"1.8",
 "width":{0}
}})",
                       grid.Width(), grid.Height(), data);
}

bool TmjWriter::Write(const levelcheck::LevelGrid& grid, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << Text(grid);
    return static_cast<bool>(out);
}

} // namespace levelgen
