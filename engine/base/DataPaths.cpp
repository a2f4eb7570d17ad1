// DataPaths: the environment, the build folder's development file, then the installed layout.
#include "engine/base/DataPaths.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace engine {
namespace {

// Works out the asset and sound folders on the first call to Assets or Sounds and keeps them for
// the rest of the run. Folders passes the executable's folder and the environment to Find, which
// tries its rules in order and stops at the first that fits. Find keeps no state of its own, so it
// can be called with other inputs without changing the folders already in use.
struct Found {
    std::string assets;
    std::string sounds;
};

std::string ExecutableDir() {
    // SDL answers without being initialised; it reads the running executable's own path.
    char* base = SDL_GetBasePath();
    if (!base) return "";
    std::string dir = base;
    SDL_free(base);
    return dir;
}

bool ReadDevelopmentFile(const fs::path& file, std::string& assets, std::string& sounds) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // A search from position 0 is a starts-with test, and both keys are 7 characters long, so
        // "assets=/data" gives "/data". A later line with the same key wins.
        if (line.rfind("assets=", 0) == 0) assets = line.substr(7);
        if (line.rfind("sounds=", 0) == 0) sounds = line.substr(7);
    }
    if (sounds.empty() && !assets.empty()) sounds = (fs::path(assets) / "sounds").string();
    // Without an assets folder the file does not count, and Find goes on to the folder above.
    return !assets.empty();
}

const Found& Folders() {
    // A static local is initialised once, even with several threads, so later changes to the
    // environment have no effect and the returned references stay valid.
    static const Found found = [] {
        Found f;
        const std::string exe = ExecutableDir();
        const std::string rule =
            DataPaths::Find(exe, std::getenv("TREZMO_ASSETS"), std::getenv("TREZMO_SOUNDS"), f.assets, f.sounds);
        if (rule.empty())
            Log::Warningf("No game data found from {}; reading \"{}\" under the working folder", exe, f.assets);
        return f;
    }();
    return found;
}

} // namespace

std::string DataPaths::Find(const std::string& executableDir, const char* assetsEnv, const char* soundsEnv,
                            std::string& assets, std::string& sounds) {
    // An empty variable counts as unset, and TREZMO_SOUNDS is not looked at unless TREZMO_ASSETS
    // is set.
    if (assetsEnv && *assetsEnv) {
        assets = assetsEnv;
        sounds = soundsEnv && *soundsEnv ? std::string(soundsEnv) : (fs::path(assets) / "sounds").string();
        return "environment";
    }
    std::error_code ec;
    if (!executableDir.empty()) {
        fs::path dir = fs::path(executableDir).lexically_normal();
        // "/opt/bin/" becomes "/opt/bin"; with the slash left on, parent_path would give
        // "/opt/bin" again and the installed folder would be sought inside bin.
        if (!dir.has_filename()) dir = dir.parent_path(); // SDL ends the folder with a slash
        fs::path up = dir;
        for (int level = 0; level <= 3; ++level) {
            const fs::path file = up / kDevelopmentFile;
            if (fs::is_regular_file(file, ec) && ReadDevelopmentFile(file, assets, sounds)) return "development file";
            // The root is its own parent, so the climb ends there even before three levels.
            if (!up.has_parent_path() || up.parent_path() == up) break;
            up = up.parent_path();
        }
        const fs::path installed = dir.parent_path() / "share" / "trezmo";
        if (fs::is_directory(installed, ec)) {
            assets = installed.string();
            sounds = (installed / "sounds").string();
            return "installed";
        }
    }
    assets = "assets";
    sounds = "assets/sounds";
    return "";
}

const std::string& DataPaths::Assets() { return Folders().assets; }

const std::string& DataPaths::Sounds() { return Folders().sounds; }

} // namespace engine
