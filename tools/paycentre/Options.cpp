// Options: reading the payment centre's command line.
#include "tools/paycentre/Options.h"

#include <cstdlib>
#include <filesystem>

namespace paycentre {

// Walks the arguments once from left to right and stops at the first bad one. An option with a
// value takes the next argument whatever it looks like, so "--port-file --quiet" names a file
// called --quiet. A repeated single option keeps its last value, while --settings and --fault
// collect theirs in order. Help is only noted, so a bad argument after it still fails the parse.
std::optional<Options> Options::Parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Moves the loop's own index, so the value is not read again as an option.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--port") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            const long p = std::strtol(v.c_str(), &end, 10);
            // An empty value needs its own test, since strtol then stops at the terminating zero
            // just as it does after a good number. Numbers too big for a long come back clamped
            // and fail the range test.
            if (v.empty() || *end || p < 0 || p > 65535) {
                error = "bad port \"" + v + "\"";
                return std::nullopt;
            }
            o.port = static_cast<int>(p);
        } else if (a == "--port-file") {
            if (!value(o.portFile)) return std::nullopt;
        } else if (a == "--settings-out") {
            if (!value(o.settingsOut)) return std::nullopt;
        } else if (a == "--data") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--settings") {
            if (!value(v)) return std::nullopt;
            o.settingsFiles.push_back(v);
        } else if (a == "--faults") {
            if (!value(o.faultsFile)) return std::nullopt;
        } else if (a == "--fault") {
            if (!value(v)) return std::nullopt;
            o.faultLines.push_back(v);
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    return o;
}

std::string Options::Usage() {
    return "usage: trezmo-paycentre [--port N] [--port-file FILE] [--settings-out FILE] [--data DIR]\n"
           "                        [--settings FILE]... [--faults FILE] [--fault LINE]... [--quiet]\n"
           "A local HTTPS payment centre on 127.0.0.1; see tools/paycentre/README.md.\n";
}

std::string Options::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored. With HOME unset as well, the folder lands under the
    // current directory.
    if (xdg && xdg[0] == '/') return (std::filesystem::path(xdg) / "trezmo-paycentre").string();
    const char* home = std::getenv("HOME");
    return (std::filesystem::path(home ? home : ".") / ".local/share/trezmo-paycentre").string();
}

} // namespace paycentre
