// Shared pieces of the level tests.
#include "tests/levels/LevelFixtures.h"

#include "tools/levelcheck/LevelCheck.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace levels_test {

// Builds what the level tests feed to the solver, the checker and the map reader: grids from text,
// the shipped maps and folders on disk. A bad drawing is recorded as a failure of the running
// test, yet the caller still receives an empty grid and carries on. Both roots, of the shipped
// levels and of the scratch folders, are set at compile time, so the tests do not depend on the
// working directory.
levelcheck::LevelGrid Grid(const std::vector<std::string>& rows) {
    std::string error;
    std::optional<levelcheck::LevelGrid> grid = levelcheck::LevelGrid::FromText(rows, &error);
    EXPECT_TRUE(grid.has_value()) << error;
    return grid ? *grid : levelcheck::LevelGrid();
}

std::filesystem::path LevelsFolder() { return std::filesystem::path(TREZMO_SOURCE_DIR) / "assets/Prefabs/Levels"; }

std::vector<std::string> ShippedMaps() { return levelcheck::LevelCheck::LevelMaps(LevelsFolder().string()); }

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

ScratchFolder::ScratchFolder() {
    // Two folders made by one test differ by the counter, and tests run in parallel processes
    // differ by the process id.
    static std::atomic<int> counter{0};
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "scratch";
    // Parameterised tests have slashes in their names, which would otherwise split the folder name
    // into nested folders.
    for (char& c : name)
        if (c == '/') c = '_';
    m_Path = std::filesystem::path(TREZMO_BINARY_DIR) / "levels-scratch" /
             (name + "." + std::to_string(getpid()) + "." + std::to_string(counter++));
    std::filesystem::remove_all(m_Path);
    std::filesystem::create_directories(m_Path);
}

ScratchFolder::~ScratchFolder() {
    // The error code overload does not throw on a failed removal; an exception leaving a
    // destructor would end the whole test run.
    std::error_code ec;
    std::filesystem::remove_all(m_Path, ec);
}

std::string ScratchFolder::Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path path = m_Path / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

} // namespace levels_test
