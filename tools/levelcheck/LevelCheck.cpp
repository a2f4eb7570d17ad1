// Checking maps end to end, finding the shipped ones, and describing the results.
#include "tools/levelcheck/LevelCheck.h"

#include "tools/levelcheck/CellRules.h"
#include "tools/levelcheck/LevelMapReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <regex>

namespace levelcheck {

// Takes a map from file to verdict and turns the verdict into text. CheckMap reads the file and
// hands a clean reading to CheckGrid, which validates the grid and runs the solver only when
// validation finds nothing, so a report with problems keeps a default solution. Describe relies on
// that order and looks at the problems before the solution. LevelMaps uses LevelOf to pick and
// order the files of a folder, and Mechanics works from a grid alone.
MapReport LevelCheck::CheckGrid(const LevelGrid& grid, const SizeLimit& size, const SolveLimits& limits) {
    MapReport report;
    report.grid = grid;
    report.problems = LevelValidator::Check(grid, size);
    if (report.problems.empty()) report.solution = LevelSolver(grid).Solve(limits);
    return report;
}

MapReport LevelCheck::CheckMap(const std::string& path, const SizeLimit& size, const SolveLimits& limits) {
    MapReading reading = LevelMapReader::Read(path);
    MapReport report;
    if (reading.grid && reading.problems.empty()) report = CheckGrid(*reading.grid, size, limits);
    // Set after the check, because CheckGrid's result replaces the whole report and carries no
    // path.
    report.path = path;
    // Still empty when reading found problems and CheckGrid was skipped; the report then keeps
    // whatever cells were read.
    if (!report.grid) report.grid = std::move(reading.grid);
    report.problems.insert(report.problems.begin(), reading.problems.begin(), reading.problems.end());
    return report;
}

// The whole file name must match, so "level_12_3.tmj" gives {12, 3} while "level_12_10.tmj" gives
// none. At most four digits reach std::stoi, which keeps it in range.
std::optional<std::pair<int, int>> LevelCheck::LevelOf(const std::string& path) {
    static const std::regex kName(R"(level_(\d{1,4})_(\d)\.tmj)");
    std::smatch match;
    const std::string name = std::filesystem::path(path).filename().string();
    if (!std::regex_match(name, match, kName)) return std::nullopt;
    return std::make_pair(std::stoi(match[1].str()), std::stoi(match[2].str()));
}

std::vector<std::string> LevelCheck::LevelMaps(const std::string& folder) {
    std::vector<std::pair<std::pair<int, int>, std::string>> found;
    std::error_code ec;
    // With the error code, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (const auto level = LevelOf(entry.path().string())) found.push_back({*level, entry.path().string()});
    // Pairs compare by number first, so level 2 comes before level 10, which sorting by file name
    // would reverse.
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    for (auto& [level, path] : found) paths.push_back(path);
    return paths;
}

std::string LevelCheck::Mechanics(const LevelGrid& grid) {
    struct Family {
        const char* name;
        bool (*has)(CellKind);
    };
    // The order here is the order of the names in the text. The cannon test is a range, so it
    // needs the four cannon kinds to stay adjacent in CellKind, from RIGHT to DOWN.
    static const Family kFamilies[] = {
        {"shifters", [](CellKind k) { return CellRules::IsShifter(k); }},
        {"teleports", [](CellKind k) { return CellRules::IsTeleport(k); }},
        {"spikes", [](CellKind k) { return k == CellKind::SPIKE; }},
        {"cannons", [](CellKind k) { return k >= CellKind::CANNON_FIRE_RIGHT && k <= CellKind::CANNON_FIRE_DOWN; }},
        {"skulls", [](CellKind k) { return CellRules::IsSkull(k); }},
        {"rock heads", [](CellKind k) { return k == CellKind::ROCK_HEAD; }},
        {"timer walls", [](CellKind k) { return k == CellKind::TIMER_WALL; }},
        {"death zones", [](CellKind k) { return k == CellKind::DEATH_ZONE; }},
    };
    std::string text;
    for (const Family& family : kFamilies) {
        bool present = false;
        for (int i = 0; i < grid.CellCount() && !present; ++i) {
            const std::optional<CellKind> kind = grid.At(grid.CellAt(i));
            present = kind && family.has(*kind);
        }
        if (present) text += (text.empty() ? "" : ", ") + std::string(family.name);
    }
    return text.empty() ? "floor" : text;
}

std::string LevelCheck::Describe(const MapReport& report) {
    const std::string name = std::filesystem::path(report.path).filename().string();
    if (!report.problems.empty()) {
        std::string text = name + ": FAILED";
        for (const std::string& problem : report.problems) text += "\n  " + problem;
        return text;
    }
    const Solution& s = report.solution;
    if (!s.solved) return fmt::format("{}: FAILED: {} ({} states searched)", name, s.note, s.states);
    const std::string how = s.minimal ? "shortest" : fmt::format("not proven shortest, at least {}", s.lowerBound);
    // The cells a coin may take, so a map whose floor is all shifters and teleports is seen to give no coins.
    int coinCells = 0;
    if (report.grid)
        for (int i = 0; i < report.grid->CellCount(); ++i) {
            const std::optional<CellKind> kind = report.grid->At(report.grid->CellAt(i));
            // Adds one for a cell that can hold a coin; an empty cell has no kind and adds
            // nothing.
            coinCells += kind && CellRules::CanHoldCoin(*kind);
        }
    return fmt::format("{}: ok, {} swipes ({}): {}; coins may lie on {} cells", name, s.swipes.size(), how,
                       SlideRules::Format(s.swipes), coinCells);
}

} // namespace levelcheck
