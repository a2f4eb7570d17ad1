// Each shipped map saved again by the Tiled editor itself reads back to the same cells.
#include "tests/levels/LevelFixtures.h"
#include "tools/levelcheck/LevelMapReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

bool TiledInstalled() { return std::system("command -v tiled > /dev/null 2>&1") == 0; }

// Runs `tiled --export-map json` headless, with its settings kept in the scratch folder.
bool Export(const levels_test::ScratchFolder& home, const std::string& in, const std::string& out, std::string& log) {
    const std::string dir = home.Path().string();
    const std::string logFile = dir + "/tiled.log";
    const std::string command = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR='" + dir + "' XDG_CONFIG_HOME='" + dir +
                                "' XDG_DATA_HOME='" + dir + "' XDG_CACHE_HOME='" + dir + "' tiled --export-map json '" +
                                in + "' '" + out + "' > '" + logFile + "' 2>&1";
    std::filesystem::permissions(home.Path(), std::filesystem::perms::owner_all);
    const int rc = std::system(command.c_str());
    log = command + "\n" + levels_test::ReadText(logFile);
    return rc == 0 && std::filesystem::exists(out);
}

class TiledExport : public testing::TestWithParam<std::string> {};

} // namespace

TEST_P(TiledExport, ReadsBackToTheSameCells) {
    ASSERT_TRUE(TiledInstalled())
        << "the Tiled editor (`tiled`, Debian package tiled) is not on PATH; scripts/install-deps installs it";
    const levels_test::ScratchFolder folder;
    // The copy sits in a folder of its own, so Tiled must rewrite the tileset's path for it to load.
    std::filesystem::create_directories(folder.Path() / "saved");
    const std::string out = (folder.Path() / "saved" / std::filesystem::path(GetParam()).filename()).string();
    std::string log;
    ASSERT_TRUE(Export(folder, GetParam(), out, log)) << log;

    const levelcheck::MapReading shipped = levelcheck::LevelMapReader::Read(GetParam());
    const levelcheck::MapReading saved = levelcheck::LevelMapReader::Read(out);
    ASSERT_TRUE(shipped.grid.has_value()) << testing::PrintToString(shipped.problems);
    ASSERT_TRUE(saved.grid.has_value()) << testing::PrintToString(saved.problems);
    EXPECT_TRUE(saved.problems.empty()) << testing::PrintToString(saved.problems);
    EXPECT_EQ(saved.grid->ToText(), shipped.grid->ToText());
}

INSTANTIATE_TEST_SUITE_P(Levels, TiledExport, testing::ValuesIn(levels_test::ShippedMaps()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return std::filesystem::path(info.param).stem().string();
                         });
