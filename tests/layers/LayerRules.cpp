// LayerRules: the table of allowed includes, written once.
#include "tests/layers/LayerRules.h"

#include <map>
#include <set>

namespace layers_test {

namespace {

const std::set<std::string> kGameLayers = {"core", "screens", "feedback", "puzzle", "purchases", "shooter",
                                           "content", "app"};

// What each layer may include besides itself. "*" is every layer.
const std::map<std::string, std::set<std::string>>& Table() {
    static const std::map<std::string, std::set<std::string>> table = {
        {"engine", {}},
        {"core", {"engine"}},
        {"screens", {"engine", "core"}},
        {"feedback", {"engine", "core"}},
        {"purchases", {"engine", "core", "screens"}},
        {"shooter", {"engine", "core", "screens"}},
        {"puzzle", {"engine", "core", "screens", "feedback"}},
        {"content", {"engine", "core", "screens", "feedback", "puzzle", "purchases", "shooter"}},
        {"app", {"engine", "core", "screens", "feedback", "puzzle", "purchases", "shooter", "content"}},
        {"tools", {"engine"}},
        {"tests/engine", {"engine", "tests", "tools"}},
        {"tests/webkit", {"engine", "tests", "tests/engine", "tools"}},  // the web view's desktop back end, under a display
        {"tests", {"*"}},
        {"bench", {"*"}},
        {"fuzz", {"*"}},
    };
    return table;
}

// Single files a layer may reach in a layer it may not otherwise use: the shop sells the coin packs, and the
// level checker reads the game's cell kinds.
const std::map<std::string, std::set<std::string>> kSingleFiles = {
    {"puzzle", {"purchases/IAPCoinConfigures.h", "purchases/IAPCoinData.h"}},
    {"tools", {"puzzle/level/WorldTileType.h"}},
};

// Headers shared outside their layer's links: they include the standard library and nothing else.
const std::set<std::string> kDependencyFree = {"puzzle/level/WorldTileType.h"};

// A standard library header: a bare name such as <vector> or <string_view>.
bool IsStandard(const std::string& header) { return header.find_first_of("./") == std::string::npos; }

// Tools that build without the engine, though their layer may use it: the sound synthesiser, the field check,
// and the level checker's slide rules, which the game's replay test links on their own.
const std::set<std::string> kEngineFreePrefixes = {
    "tools/synth/",
    "tools/fieldcheck/",
    "tools/levelcheck/CellKind.",
    "tools/levelcheck/CellRules.",
    "tools/levelcheck/Direction.",
    "tools/levelcheck/LevelGrid.",
    "tools/levelcheck/SkullPaths.",
    "tools/levelcheck/SlideRules.",
};

// Layers that may include the engine's back-end headers.
const std::set<std::string> kDetailUsers = {"engine", "tests/engine", "tests/webkit", "bench"};

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

bool IsDetail(const std::string& path) {
    return StartsWith(path, "engine/") && path.find("/detail/") != std::string::npos;
}

bool IsPublicEngineHeader(const std::string& file) {
    return StartsWith(file, "engine/") && !IsDetail(file) && (file.ends_with(".h") || file.ends_with(".hpp"));
}

// The back-end library a header belongs to, or "" for any other.
std::string BackEndOf(const std::string& header) {
    if (StartsWith(header, "SDL")) return "SDL";
    if (StartsWith(header, "box2d/")) return "Box2D";
    if (StartsWith(header, "sqlite3")) return "SQLite";
    if (StartsWith(header, "librsvg/")) return "librsvg";
    if (StartsWith(header, "cairo")) return "cairo";
    if (StartsWith(header, "curl/")) return "curl";
    return "";
}

} // namespace

std::string LayerRules::LayerOf(const std::string& file) {
    if (StartsWith(file, "tests/engine/")) return "tests/engine";
    if (StartsWith(file, "tests/webkit/")) return "tests/webkit";
    const auto slash = file.find('/');
    if (slash == std::string::npos) return "";
    const std::string top = file.substr(0, slash);
    return Table().count(top) ? top : "";
}

std::vector<std::string> LayerRules::Layers() {
    std::vector<std::string> names;
    for (const auto& [name, uses] : Table()) names.push_back(name);
    return names;
}

std::string LayerRules::Check(const IncludeDirective& include) {
    const std::string from = LayerOf(include.file);
    if (from.empty()) return include.file + " is in a folder with no layer (add it to tests/layers/LayerRules.cpp)";

    if (kDependencyFree.count(include.file) && (include.inTree || !IsStandard(include.target)))
        return include.file + " is shared outside its layer and includes only the standard library, not " +
               include.target;

    if (!include.inTree) {
        const std::string lib = BackEndOf(include.target);
        if (lib.empty()) return "";
        if (kGameLayers.count(from)) return "game code includes <" + include.target + ">; only the engine uses " + lib;
        if (IsPublicEngineHeader(include.file) && lib != "curl")
            return "a public engine header includes <" + include.target + ">; keep " + lib + " in a .cpp or detail/";
        return "";
    }

    if (IsDetail(include.target)) {
        if (!kDetailUsers.count(from)) return "only the engine reaches its back end " + include.target;
        if (IsPublicEngineHeader(include.file)) return "a public engine header includes the back end " + include.target;
        return "";
    }

    const std::string to = LayerOf(include.target);
    if (to == "engine")
        for (const std::string& prefix : kEngineFreePrefixes)
            if (StartsWith(include.file, prefix))
                return include.file + " builds without the engine (" + include.target + ")";
    if (to.empty() || to == from) return "";
    const std::set<std::string>& uses = Table().at(from);
    if (uses.count("*") || uses.count(to)) return "";
    const auto single = kSingleFiles.find(from);
    if (single != kSingleFiles.end() && single->second.count(include.target)) return "";
    return from + " may not include " + to + " (" + include.target + ")";
}

} // namespace layers_test
