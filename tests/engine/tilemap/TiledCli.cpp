// Headless runs of the Tiled editor for the tile map tests.
#include "tests/engine/tilemap/TiledCli.h"

#include "tests/engine/tilemap/ScratchDir.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

namespace tilemap_test {

namespace {

// Why Tiled may fail to load an image of this file's kind, and what mends it.
std::string LoadHint(const std::string& image) {
    if (std::filesystem::path(image).extension() == ".svg")
        return "Tiled reads SVG images only through Qt's SVG image plugin, Debian package libqt5svg5 "
               "(scripts/install-deps installs it)";
    return "is each image there and readable?";
}

// Tiles across one side of a sheet, as Tiled counts them from the image.
int TilesAcross(int image, int tile, int margin, int spacing) {
    // The last tile has no spacing after it, so one spacing is added before dividing: a 100 pixel
    // side with margin 2, spacing 16 and tiles of 32 gives (100 - 4 + 16) / 48 = 2. A zero
    // divisor, as from a set without a tile size, counts as no tiles.
    return tile + spacing > 0 ? (image - 2 * margin + spacing) / (tile + spacing) : 0;
}

} // namespace

bool TiledCli::Installed() { return std::system("command -v tiled > /dev/null 2>&1") == 0; }

bool TiledCli::ExportMap(const std::string& format, const std::string& in, const std::string& out,
                         const std::string& options, std::string& log) const {
    std::filesystem::create_directories(m_Home);
    // The XDG runtime directory has to belong to its owner alone, so group and other permissions
    // are dropped.
    std::filesystem::permissions(m_Home, std::filesystem::perms::owner_all);
    const std::string logFile = m_Home + "/tiled.log";
    // The editor is pointed at the test's own folder so that it leaves the user's settings alone.
    const std::string env = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR='" + m_Home + "' XDG_CONFIG_HOME='" + m_Home +
                            "' XDG_DATA_HOME='" + m_Home + "' XDG_CACHE_HOME='" + m_Home + "'";
    // Paths are quoted to survive spaces, while the options stay bare so that the shell splits
    // them into words and an empty string adds none.
    const std::string cmd = env + " tiled --export-map " + options + " " + format + " '" + in + "' '" + out + "' > '" +
                            logFile + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    // The log is filled before the exit code is judged, so a failed run still shows its command
    // and output.
    log = cmd + "\n" + ReadFile(logFile);
    if (rc != 0 || !std::filesystem::exists(out)) return false;
    // LostImages reads JSON, so for other formats a zero exit code and an existing output file are
    // enough.
    if (format != "json") return true;
    const std::string lost = LostImages(out);
    if (!lost.empty()) log = "Tiled wrote " + out + " without images it could not load:\n" + lost + log;
    return lost.empty();
}

std::string TiledCli::LostImages(const std::string& jsonMap) {
    // With exceptions turned off, a parse error gives a discarded value, which ends in an empty
    // account on the next line.
    const nlohmann::json map = nlohmann::json::parse(ReadFile(jsonMap), nullptr, false);
    if (map.is_discarded() || !map.contains("tilesets")) return {};
    std::string lost;
    // A set, so that several images of one kind share a single hint after the list of losses.
    std::set<std::string> hints;
    for (const nlohmann::json& set : map["tilesets"]) {
        const std::string name = set.value("name", "");
        if (set.contains("image")) {
            const std::string image = set.value("image", "");
            const int spacing = set.value("spacing", 0), margin = set.value("margin", 0);
            const int holds = TilesAcross(set.value("imagewidth", 0), set.value("tilewidth", 0), margin, spacing) *
                              TilesAcross(set.value("imageheight", 0), set.value("tileheight", 0), margin, spacing);
            const int wrote = set.value("tilecount", 0);
            if (wrote != holds) {
                lost += "tileset '" + name + "': " + std::to_string(wrote) + " tiles where its " +
                        std::to_string(set.value("imagewidth", 0)) + " x " + std::to_string(set.value("imageheight", 0)) +
                        " image " + image + " holds " + std::to_string(holds) + "\n";
                hints.insert(LoadHint(image));
            }
        }
        for (const nlohmann::json& tile : set.value("tiles", nlohmann::json::array())) {
            // A tile without its own image is cut from the sheet checked above; one with both
            // sizes positive did load.
            if (!tile.contains("image") || (tile.value("imagewidth", 0) > 0 && tile.value("imageheight", 0) > 0))
                continue;
            const std::string image = tile.value("image", "");
            lost += "tileset '" + name + "', tile " + std::to_string(tile.value("id", -1)) + ": no size for its image " +
                    image + "\n";
            hints.insert(LoadHint(image));
        }
    }
    for (const std::string& hint : hints) lost += hint + "\n";
    return lost;
}

std::string TiledCli::WithLayerFormat(const std::string& tmx, const std::string& dataAttributes) {
    const std::string open = "<data encoding=\"csv\">";
    const size_t begin = tmx.find(open);
    // When the opening tag is missing, this search starts at npos and finds nothing either.
    const size_t end = tmx.find("</data>", begin);
    if (begin == std::string::npos || end == std::string::npos) return {};
    std::string csv = tmx.substr(begin + open.size(), end - begin - open.size());
    // Stream extraction skips blanks and line breaks but would stop at a comma.
    for (char& ch : csv)
        if (ch == ',') ch = ' ';
    std::istringstream numbers(csv);
    std::string tiles;
    // Gid 0 is an empty cell and becomes an element without a gid: "1,0,6" gives a tile with gid
    // 1, a bare tile and a tile with gid 6. The loop ends when no further number can be read.
    for (unsigned long gid; numbers >> gid;)
        tiles += gid == 0 ? "<tile/>" : "<tile gid=\"" + std::to_string(gid) + "\"/>";
    // The tail starts at the closing data tag, so just the opening tag and the content are
    // replaced.
    return tmx.substr(0, begin) + "<data " + dataAttributes + ">" + tiles + tmx.substr(end);
}

} // namespace tilemap_test
