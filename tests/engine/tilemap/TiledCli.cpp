// Headless runs of the Tiled editor for the tile map tests.
#include "tests/engine/tilemap/TiledCli.h"

#include "tests/engine/tilemap/ScratchDir.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace tilemap_test {

bool TiledCli::Installed() { return std::system("command -v tiled > /dev/null 2>&1") == 0; }

bool TiledCli::ExportMap(const std::string& format, const std::string& in, const std::string& out,
                         const std::string& options, std::string& log) const {
    std::filesystem::create_directories(m_Home);
    std::filesystem::permissions(m_Home, std::filesystem::perms::owner_all);
    const std::string logFile = m_Home + "/tiled.log";
    // The editor is pointed at the test's own folder so that it leaves the user's settings alone.
    const std::string env = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR='" + m_Home + "' XDG_CONFIG_HOME='" + m_Home +
                            "' XDG_DATA_HOME='" + m_Home + "' XDG_CACHE_HOME='" + m_Home + "'";
    const std::string cmd = env + " tiled --export-map " + options + " " + format + " '" + in + "' '" + out + "' > '" +
                            logFile + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    log = cmd + "\n" + ReadFile(logFile);
    return rc == 0 && std::filesystem::exists(out);
}

std::string TiledCli::WithLayerFormat(const std::string& tmx, const std::string& dataAttributes) {
    const std::string open = "<data encoding=\"csv\">";
    const size_t begin = tmx.find(open);
    const size_t end = tmx.find("</data>", begin);
    if (begin == std::string::npos || end == std::string::npos) return {};
    std::string csv = tmx.substr(begin + open.size(), end - begin - open.size());
    for (char& ch : csv)
        if (ch == ',') ch = ' ';
    std::istringstream numbers(csv);
    std::string tiles;
    for (unsigned long gid; numbers >> gid;)
        tiles += gid == 0 ? "<tile/>" : "<tile gid=\"" + std::to_string(gid) + "\"/>";
    return tmx.substr(0, begin) + "<data " + dataAttributes + ">" + tiles + tmx.substr(end);
}

} // namespace tilemap_test
