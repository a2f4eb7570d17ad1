// CommandLine: the game executable's options (window run, or a headless scripted run).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What the command line asks for.
struct RunDef {
    /// Longest side `--screen` accepts: a 4K design screen either way up. A picture is a few surfaces of
    /// this size, so larger ones cost gigabytes for nothing a player sees.
    static constexpr int kMaxScreenSide = 4096;
    bool headless = false;       ///< --headless: no window, virtual clock, run a script
    std::string script;          ///< --script FILE (headless runs need one)
    std::string prefsPath;       ///< --prefs PATH: preference file (headless default: a temporary one)
    std::string settingsPath;    ///< --settings FILE: read instead of the user's settings file (a local payment centre writes one)
    unsigned seed = 0;           ///< --seed N: seed of engine::Random (0: headless 0, window from the clock)
    int screenWidth = 1080;      ///< --screen WxH: logical screen in pixels
    int screenHeight = 1920;     ///< see screenWidth
    bool help = false;           ///< --help
};

/// Reads `trezmo [--headless --script FILE [--prefs PATH] [--seed N] [--screen WxH]] [--settings FILE] [--help]`.
class CommandLine {
public:
    /// The options, or empty with `error` saying what is wrong.
    static std::optional<RunDef> Parse(const std::vector<std::string>& args, std::string& error);
    /// The usage text.
    static std::string Usage();
};

} // namespace engine
