// DataPaths: where the game's assets and sound clips are, found at run time from the executable's folder.
#pragma once

#include <string>

namespace engine {

/// The data folders of this run. No path is compiled in, so a build can be moved, installed or packaged.
/// They are looked up once, in this order:
///  1. the environment: TREZMO_ASSETS (and TREZMO_SOUNDS, else the assets' "sounds" folder);
///  2. a development file `trezmo-data-paths.txt` in the executable's folder or up to three folders above
///     it, as every build folder holds (lines "assets=FOLDER" and "sounds=FOLDER"), so the game, the tests
///     and the benchmarks run from the build folder read the source tree's assets;
///  3. an installed layout: `../share/trezmo` beside the executable's `bin` folder, with `sounds` in it.
/// When none is found the folders are "assets" and "assets/sounds" under the working folder, with a warning.
class DataPaths {
public:
    /// The name of the development file a build folder holds.
    static constexpr const char* kDevelopmentFile = "trezmo-data-paths.txt";

    /// The asset folder (config, sprites, tiles, level maps, fonts, animations).
    static const std::string& Assets();
    /// The folder of the synthesised sound clips.
    static const std::string& Sounds();
    /// Looks the folders up from `executableDir` with the environment given, without touching the run's
    /// folders; `assets` and `sounds` are set, and the return says which rule found them ("environment",
    /// "development file", "installed", or "" when none did).
    static std::string Find(const std::string& executableDir, const char* assetsEnv, const char* soundsEnv,
                            std::string& assets, std::string& sounds);
};

} // namespace engine
