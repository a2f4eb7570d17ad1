// Options: the payment centre's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace paycentre {

/// What the command line asks for (see README.md).
struct Options {
    int port = 0;
    std::string portFile;
    std::string settingsOut;
    std::string dataDir;
    std::vector<std::string> settingsFiles;
    std::string faultsFile;
    std::vector<std::string> faultLines;
    bool quiet = false;
    bool help = false;

    /// Reads the arguments after the program name; empty with `error` set when they are bad.
    static std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);
    /// The usage text.
    static std::string Usage();
    /// The default data folder: $XDG_DATA_HOME/trezmo-paycentre, else ~/.local/share/trezmo-paycentre.
    static std::string DefaultDataDir();
};

} // namespace paycentre
