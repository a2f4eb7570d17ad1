// Reads Tiled JSON maps (.tmj) and tilesets (.tsj) into TiledMap data.
#pragma once

#include "engine/tilemap/TiledMap.h"

#include <optional>
#include <string>

namespace engine {

/// The outcome of reading a map: the map, or the reason it was refused.
struct TiledMapResult {
    std::optional<TiledMap> map;
    std::string error;  ///< "<file>: <reason>" when refused

    /// True when the map was read.
    explicit operator bool() const { return map.has_value(); }
};

/// The outcome of reading an external tileset.
struct TiledTilesetResult {
    std::optional<TiledTileset> tileset;
    std::string error;

    /// True when the tileset was read.
    explicit operator bool() const { return tileset.has_value(); }
};

/// Reader of Tiled's JSON formats. Finite maps only; tile layer data as a JSON array, base64, or base64
/// compressed with zlib or gzip. Nothing it reads can crash or throw: bad files are refused with a reason.
class TiledLoader {
public:
    /// Reads a map and its tilesets; on refusal logs "Tiled map refused: <file>: <reason>" at error level and
    /// gives nothing.
    static std::optional<TiledMap> LoadMap(const std::string& path);
    /// Reads a map without logging, for callers that report the refusal themselves.
    static TiledMapResult ReadMap(const std::string& path);
    /// Reads an external tileset without logging; its first gid stays 0 (the map using it sets it).
    static TiledTilesetResult ReadTileset(const std::string& path);

    /// Tiled's flip and rotation flags: the top four bits of a gid in the layer data.
    static constexpr uint32_t kFlagBits = 0xF0000000u;
    /// Longest side of a map, in cells: far past what a phone shows or a designer lays out by hand, and
    /// small enough that a map can never cost more than a few tens of megabytes once loaded.
    static constexpr int kMaxSide = 128;
    /// Most cells a map may hold (width * height); larger maps are refused.
    static constexpr long long kMaxCells = static_cast<long long>(kMaxSide) * kMaxSide;
};

} // namespace engine
