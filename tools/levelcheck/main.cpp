// trezmo-levelcheck: validates and solves level maps, or prints one map's solution for a replay.
#include "tools/levelcheck/LevelCheck.h"
#include "tools/levelcheck/LevelMapReader.h"
#include "puzzle/rules/SlideRules.h"

#include "engine/base/Log.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Checks level maps from the command line in one of three ways. Plain arguments are gathered
// first, with folders expanded to their maps, and then each is checked, described on stdout and
// counted if it fails. The solution and replay options instead hand over to their own function as
// soon as they are met and return its status. Bad usage goes through one helper that prints the
// reason and yields status 2, which keeps it apart from a failed map's 1.
const char* const kUsage =
    "usage: trezmo-levelcheck [--max-size WxH] [--seconds S] [--require-shortest] MAP|FOLDER...\n"
    "       trezmo-levelcheck --solution MAP\n"
    "       trezmo-levelcheck --replay \"RIGHT UP LEFT DOWN\" MAP\n"
    "Checks each map (a folder stands for its level_L_S.tmj maps) and prints its shortest line of swipes.\n"
    "--solution prints only the line, \"RIGHT UP LEFT DOWN\"; --replay checks that a line paints the map.\n"
    "Exit status: 0 when every map passes, 1 when one fails, 2 for a bad command line.\n";

int Usage(const std::string& why) {
    std::fprintf(stderr, "trezmo-levelcheck: %s\n%s", why.c_str(), kUsage);
    return 2;
}

int PrintSolution(const std::string& path, const levelcheck::SolveLimits& limits) {
    // The default size limit is passed here, so a --max-size given earlier has no effect on this
    // mode. Failures go to stderr, leaving stdout with nothing but the line of swipes.
    const levelcheck::MapReport report = levelcheck::LevelCheck::CheckMap(path, {}, limits);
    if (!report.Ok()) {
        std::fprintf(stderr, "%s\n", levelcheck::LevelCheck::Describe(report).c_str());
        return 1;
    }
    std::printf("%s\n", levelcheck::SlideRules::Format(report.solution.swipes).c_str());
    return 0;
}

int Replay(const std::string& line, const std::string& path) {
    const std::optional<std::vector<levelcheck::Direction>> swipes = levelcheck::SlideRules::Parse(line);
    if (!swipes) return Usage("not a line of directions: " + line);
    levelcheck::MapReading reading = levelcheck::LevelMapReader::Read(path);
    // The rules are checked only on a map that was read without problems, so reading problems are
    // reported by themselves.
    if (reading.grid && reading.problems.empty()) reading.problems = levelcheck::LevelValidator::Check(*reading.grid);
    if (!reading.problems.empty()) {
        for (const std::string& problem : reading.problems) std::fprintf(stderr, "%s: %s\n", path.c_str(), problem.c_str());
        return 1;
    }
    // The grid is dereferenced unchecked: this relies on Read reporting at least one problem
    // whenever it returns no grid.
    const levelcheck::ReplayResult replay = levelcheck::SlideRules::Play(*reading.grid, *swipes);
    if (replay.complete) {
        std::printf("%s: painted completely by %s\n", path.c_str(), levelcheck::SlideRules::Format(*swipes).c_str());
        return 0;
    }
    // The separator is printed only when Play gave a reason; otherwise the count of unpainted
    // cells follows directly.
    std::printf("%s: not painted completely: %s%s%zu cells left\n", path.c_str(), replay.failure.c_str(),
                replay.failure.empty() ? "" : "; ", replay.unpainted.size());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetConsole(false);
    levelcheck::SizeLimit size;
    levelcheck::SolveLimits limits;
    bool requireShortest = false;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--max-size" && hasValue) {
            // Both numbers must be read: "9x11" gives 2 conversions and passes, "9" gives 1 and is
            // refused.
            if (std::sscanf(argv[++i], "%dx%d", &size.maxWidth, &size.maxHeight) != 2) return Usage("bad --max-size");
        } else if (arg == "--seconds" && hasValue) {
            limits.seconds = std::atof(argv[++i]);
        } else if (arg == "--require-shortest") {
            requireShortest = true;
        } else if (arg == "--solution" && hasValue) {
            // Returns in the middle of parsing, so --seconds counts only when it stands before
            // --solution, and anything after the map is ignored.
            return PrintSolution(argv[i + 1], limits);
        } else if (arg == "--replay" && i + 2 < argc) {
            return Replay(argv[i + 1], argv[i + 2]);
        } else if (arg.rfind("--", 0) == 0) {
            // Has to come after the known options: one of them without its value fails its own
            // test and ends up here, instead of being taken for a map path.
            return Usage("unknown option or missing value: " + arg);
        } else if (std::filesystem::is_directory(arg)) {
            const std::vector<std::string> maps = levelcheck::LevelCheck::LevelMaps(arg);
            if (maps.empty()) return Usage("no level_L_S.tmj maps in " + arg);
            inputs.insert(inputs.end(), maps.begin(), maps.end());
        } else {
            inputs.push_back(arg);
        }
    }
    if (inputs.empty()) return Usage("no map given");

    int failed = 0;
    for (const std::string& path : inputs) {
        const levelcheck::MapReport report = levelcheck::LevelCheck::CheckMap(path, size, limits);
        // A map that passes without a proof that its solution is shortest fails only under
        // --require-shortest.
        const bool ok = report.Ok() && (!requireShortest || report.solution.minimal);
        // The suffix is for that case alone; a report that is not Ok is printed as Describe gives
        // it.
        std::printf("%s%s\n", levelcheck::LevelCheck::Describe(report).c_str(),
                    ok || !report.Ok() ? "" : " [FAILED: not proven shortest]");
        failed += ok ? 0 : 1;
    }
    std::printf("%zu maps checked, %d failed\n", inputs.size(), failed);
    return failed == 0 ? 0 : 1;
}
