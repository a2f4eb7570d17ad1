// The per-user data folder where the preference store and the user's settings file live.
#pragma once

#include <string>

namespace engine {

/// The user data folder: `$XDG_DATA_HOME/trezmo` when XDG_DATA_HOME is an absolute path, else
/// `~/.local/share/trezmo`. The folder is created when missing; a failure to create it is logged
/// and the path is returned all the same, so callers fail on their own file and log that too.
std::string UserDataDir();

} // namespace engine
