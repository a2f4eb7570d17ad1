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
    bool ExportMap(const std::string& format, const std::string& in, const std::string& out,
                   const std::string& options, std::string& log) const;

    /// A TMX map written by Tiled with CSV layer data, turned into the same cells as XML tile elements
    /// under `dataAttributes` (e.g. `encoding="base64" compression="zlib"`), which Tiled then keeps as the
    /// map's layer format when it writes the map again.
    static std::string WithLayerFormat(const std::string& tmx, const std::string& dataAttributes);

private:
    std::string m_Home;
};

} // namespace tilemap_test
