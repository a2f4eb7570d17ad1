// ReplayMaps: shipped maps read through the checker's map reader, sorted by whether their hazards keep time.
#include "tests/levels_replay/ReplayMaps.h"

#include "puzzle/rules/CellRules.h"
#include "tools/levelcheck/LevelCheck.h"
#include "tools/levelcheck/LevelMapReader.h"

#include <filesystem>
#include <set>

namespace levels_replay {
namespace {

using levelcheck::CellKind;

// The two range tests lean on the order of the enumerators in CellKind: a kind inserted between
// the bounds of the cannon or skull range counts as timed without any change here, while a timed
// kind added elsewhere has to be named in this test.
bool IsTimedHazard(CellKind kind) {
    const int v = static_cast<int>(kind);
    return (v >= static_cast<int>(CellKind::CANNON_FIRE_RIGHT) && v <= static_cast<int>(CellKind::CANNON_FIRE_DOWN)) ||
           kind == CellKind::SPIKE || kind == CellKind::ROCK_HEAD ||
           (v >= static_cast<int>(CellKind::SKULL_FLYING_UP) && v <= static_cast<int>(CellKind::SKULL_FLYING_RIGHT)) ||
           kind == CellKind::TIMER_WALL;
}

// Names of the timed-hazard kinds on the map, in kind order; a map that cannot be read says so, so that it
// is never taken for a hazard-free one.
std::string TimedHazards(const std::string& path) {
    const levelcheck::MapReading reading = levelcheck::LevelMapReader::Read(path);
    if (!reading.grid) return "unreadable map";
    // The set drops duplicates and sorts by kind number, so a map with forty spike cells gives the
    // name SPIKE once.
    std::set<int> kinds;
    for (int i = 0; i < reading.grid->CellCount(); ++i) {
        const std::optional<CellKind> kind = reading.grid->At(reading.grid->CellAt(i));
        if (kind && IsTimedHazard(*kind)) kinds.insert(static_cast<int>(*kind));
    }
    std::string names;
    for (int kind : kinds) {
        if (!names.empty()) names += ", ";
        names += levelcheck::CellRules::Name(static_cast<CellKind>(kind));
    }
    return names;
}

} // namespace

// GoogleTest finds this through the namespace of its argument, so it has to stay in the namespace
// of ReplayMap.
void PrintTo(const ReplayMap& map, std::ostream* out) { *out << map.name; }

std::string ReplayMaps::Folder() { return std::string(TREZMO_ASSET_DIR) + "/Prefabs/Levels"; }

std::vector<ReplayMap> ReplayMaps::All() {
    std::vector<ReplayMap> maps;
    for (const std::string& path : levelcheck::LevelCheck::LevelMaps(Folder())) {
        const std::optional<std::pair<int, int>> position = levelcheck::LevelCheck::LevelOf(path);
        if (!position) continue;
        ReplayMap map;
        map.path = path;
        map.name = std::filesystem::path(path).stem().string();
        map.level = position->first;
        map.variant = position->second;
        map.hazards = TimedHazards(path);
        maps.push_back(map);
    }
    return maps;
}

std::vector<ReplayMap> ReplayMaps::WithoutTimedHazards() {
    std::vector<ReplayMap> maps;
    // The two filters split All() between them with no map lost: an unreadable map has the hazard
    // text "unreadable map", which is not empty, so it lands among the timed ones.
    for (const ReplayMap& map : All())
        if (map.hazards.empty()) maps.push_back(map);
    return maps;
}

std::vector<ReplayMap> ReplayMaps::WithTimedHazards() {
    std::vector<ReplayMap> maps;
    for (const ReplayMap& map : All())
        if (!map.hazards.empty()) maps.push_back(map);
    return maps;
}

// With all files present, (4, 1) leads to (4, 2), and (4, 2) to (5, 0). If level_5_0.tmj does not
// exist, the win of (4, 2) gives (4, 0) instead.
std::pair<int, int> ReplayMaps::StoredAfterWin(int level, int variant) {
    int nextLevel = level;
    int nextVariant = variant + 1;
    if (nextVariant >= 3) {
        nextVariant = 0;
        nextLevel = level + 1;
    }
    const std::string file =
        Folder() + "/level_" + std::to_string(nextLevel) + "_" + std::to_string(nextVariant) + ".tmj";
    if (!std::filesystem::exists(file)) return {nextLevel - 1, nextVariant};
    return {nextLevel, nextVariant};
}

} // namespace levels_replay
