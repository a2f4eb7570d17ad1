// Runs the Tiled map editor headless to convert maps, as the tests' source of Tiled's own output.
#pragma once

#include <string>

namespace tilemap_test {

/// The `tiled` command in offscreen mode, with its settings kept in a folder of the caller's.
class TiledCli {
public:
    /// Uses `home` for the editor's settings, cache and runtime files.
    explicit TiledCli(std::string home) : m_Home(std::move(home)) {}

    /// True when `tiled` is on PATH.
    static bool Installed();
    /// Runs `tiled --export-map [options] FORMAT in out`; false with Tiled's output in `log` on failure.
    /// A JSON map is also refused when Tiled wrote a tileset whose image it could not load (see LostImages),
    /// with the reason and the package to install at the top of `log`.
    bool ExportMap(const std::string& format, const std::string& in, const std::string& out,
                   const std::string& options, std::string& log) const;

    /// What Tiled lost in a JSON map it wrote: one line for each tileset image or tile image it could not
    /// load, naming the package that lets it read that kind of image; "" when every image loaded. Tiled
    /// still writes such a map, but counts a sheet's tiles from the image it holds (one when it holds none)
    /// and leaves out the size of a tile's own image.
    static std::string LostImages(const std::string& jsonMap);

    /// A TMX map written by Tiled with CSV layer data, turned into the same cells as XML tile elements
    /// under `dataAttributes` (e.g. `encoding="base64" compression="zlib"`), which Tiled then keeps as the
    /// map's layer format when it writes the map again.
    static std::string WithLayerFormat(const std::string& tmx, const std::string& dataAttributes);

private:
    std::string m_Home;
};

} // namespace tilemap_test
