// Finding and creating the per-user data folder.
#include "engine/base/UserData.h"

#include "engine/base/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

std::string HomeDir() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    // A service started without HOME still has a passwd entry.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return ".";
}

} // namespace

std::string UserDataDir() {
    namespace fs = std::filesystem;
    fs::path base;
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute())
        base = xdg;
    else
        base = fs::path(HomeDir()) / ".local" / "share";
    const fs::path dir = base / "trezmo";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) Log::Errorf("UserDataDir: cannot create {} ({})", dir.string(), ec.message());
    return dir.string();
}

} // namespace engine
