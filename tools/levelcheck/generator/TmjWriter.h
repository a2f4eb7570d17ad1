// Writes a level grid as a Tiled JSON map over the editor tileset, laid out the way Tiled itself writes it.
#pragma once

#include "puzzle/rules/LevelGrid.h"

#include <string>

namespace levelgen {

/// The map text of Tiled 1.8: one tile layer "Level" over `editor_tiles.tsj` (first gid 1, so gid = kind + 1),
/// 64-pixel tiles. Saving it again in the editor gives back the same text.
class TmjWriter {
public:
    /// The map's JSON text.
    static std::string Text(const levelcheck::LevelGrid& grid);
    /// Writes the text to `path`; false when the file cannot be written.
    static bool Write(const levelcheck::LevelGrid& grid, const std::string& path);
};

} // namespace levelgen
