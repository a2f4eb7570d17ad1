// Finding the game's data from the executable's folder: the environment, a build folder's file, an install.
#include "engine/base/DataPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Checks which source DataPaths::Find takes the asset and sound folders from, and the source name
// it returns. Each test lays out folders under a temporary root, passes an executable's folder
// with the two environment values, and reads the answers from m_Assets and m_Sounds, which Find
// fills. The root's name holds the process id and the test's name, so tests running side by side
// do not share it, and it is removed before and after each test.
class DataPathsFind : public ::testing::Test {
protected:
    void SetUp() override {
        m_Root = fs::path(::testing::TempDir()) / ("datapaths_" + std::to_string(getpid()) + "_" +
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Root);
        fs::create_directories(m_Root);
    }
    void TearDown() override { fs::remove_all(m_Root); }

    std::string Dir(const std::string& rel) {
        // The folder is created as well as named, so some tests call this only to make a folder
        // exist.
        fs::create_directories(m_Root / rel);
        return (m_Root / rel).string() + "/"; // SDL ends the executable's folder with a slash
    }
    void DevelopmentFile(const std::string& rel, const std::string& text) {
        fs::create_directories(m_Root / rel);
        std::ofstream(m_Root / rel / engine::DataPaths::kDevelopmentFile) << text;
    }
    // Unlike Dir, this creates nothing and adds no slash, which suits expected values.
    std::string Path(const std::string& rel) const { return (m_Root / rel).string(); }

    fs::path m_Root;
    std::string m_Assets, m_Sounds;
};

TEST_F(DataPathsFind, TheEnvironmentWinsAndSoundsDefaultBesideTheAssets) {
    // This file names other assets, so the test fails if it is preferred to the environment.
    DevelopmentFile("build", "assets=/elsewhere\n");
    EXPECT_EQ(engine::DataPaths::Find(Dir("build"), "/data", nullptr, m_Assets, m_Sounds), "environment");
    EXPECT_EQ(m_Assets, "/data");
    // With no sounds value, the folder is the assets folder plus "sounds": "/data" gives
    // "/data/sounds".
    EXPECT_EQ(m_Sounds, "/data/sounds");
    EXPECT_EQ(engine::DataPaths::Find(Dir("build"), "/data", "/clips", m_Assets, m_Sounds), "environment");
    EXPECT_EQ(m_Sounds, "/clips");
}

TEST_F(DataPathsFind, ProgramsInABuildFolderOrBelowItReadItsDevelopmentFile) {
    DevelopmentFile("build", "assets=/src/assets\nsounds=/src/build/assets/sounds\n");
    for (const char* exe : {"build", "build/tests", "build/tools/levelcheck"}) {
        // An empty assets value counts as unset, like null. The last program sits two folders
        // below the file, so the search has to climb more than one level.
        EXPECT_EQ(engine::DataPaths::Find(Dir(exe), "", nullptr, m_Assets, m_Sounds), "development file") << exe;
        EXPECT_EQ(m_Assets, "/src/assets") << exe;
        EXPECT_EQ(m_Sounds, "/src/build/assets/sounds") << exe;
    }
}

TEST_F(DataPathsFind, AnInstalledGameReadsShareBesideItsBinFolder) {
    Dir("prefix/share/trezmo");
    EXPECT_EQ(engine::DataPaths::Find(Dir("prefix/bin"), nullptr, nullptr, m_Assets, m_Sounds), "installed");
    // Compared as paths, so a doubled slash would not count as a difference.
    EXPECT_EQ(fs::path(m_Assets), fs::path(Path("prefix/share/trezmo")));
    EXPECT_EQ(fs::path(m_Sounds), fs::path(Path("prefix/share/trezmo/sounds")));
}

TEST_F(DataPathsFind, NothingFoundFallsBackToTheWorkingFolderAndSaysSo) {
    DevelopmentFile("other", "assets=/src/assets\n"); // beside, not above: not this program's build
    // No source is named, yet both outputs are still filled with usable relative folders.
    EXPECT_EQ(engine::DataPaths::Find(Dir("lonely/bin"), nullptr, nullptr, m_Assets, m_Sounds), "");
    EXPECT_EQ(m_Assets, "assets");
    EXPECT_EQ(m_Sounds, "assets/sounds");
}

} // namespace
