// Level themes and palettes: random picks over their sets, and the shipped wall themes and palettes.
#include "puzzle/level/LevelColorConfigures.h"
#include "puzzle/level/LevelThemeConfigures.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <tuple>

namespace level_test {
namespace {
using namespace Kelvo::Trezmo::Level;

// Random picks can only be judged by drawing many times, so these tests seed the generator and
// collect the results. A one-entry set must give back that entry on each draw, while a larger set
// must yield every entry within a fixed number of draws. Themes are built from folder names,
// palettes from the shipped JSON file. The last test covers sets with no entries, where a pick
// gives the default value and logs an error.
TEST(LevelThemeConfigures, OneThemeAlwaysComesBackAndSeveralAreAllPicked) {
    LevelThemeConfigures one = LevelThemeConfigures::FromThemeFolders({"brick"});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(one.GetRandomThemeData(), one.m_Datas.front());
    EXPECT_EQ(one.m_Datas.front().corner_TL, "sprites/tiles/walls/brick/corner_TL.svg");

    LevelThemeConfigures three = LevelThemeConfigures::FromThemeFolders({"soft", "brick", "pebble"});
    engine::Random::Seed(3);
    std::set<std::string> picked;
    // The top wall path contains the theme's folder, so it identifies the theme. With even picks,
    // one given theme is missed in all 60 draws with odds of about (2/3)^60, or 3 in 10^11.
    for (int i = 0; i < 60; ++i) picked.insert(three.GetRandomThemeData().wall_T);
    EXPECT_EQ(picked.size(), 3u);
    for (const LevelThemeData& theme : three.m_Datas)
        for (const std::string* piece : {&theme.corner_TL, &theme.corner_TR, &theme.corner_DL, &theme.corner_DR,
                                         &theme.inner_TL, &theme.inner_TR, &theme.inner_DL, &theme.inner_DR,
                                         &theme.wall_T, &theme.wall_L, &theme.wall_R, &theme.wall_D})
            EXPECT_TRUE(std::filesystem::exists(std::string(TREZMO_ASSET_DIR) + "/" + *piece)) << *piece;
}

TEST(LevelColorConfigures, ShippedPalettesLoadAndAreEachPicked) {
    const std::string file = std::string(TREZMO_ASSET_DIR) + "/sprites/palettes.json";
    LevelColorConfigures palettes = LevelColorConfigures::LoadFromFile(file);
    ASSERT_GE(palettes.m_Datas.size(), 2u);
    engine::Random::Seed(5);
    std::set<std::tuple<float, float, float>> picked;
    for (int i = 0; i < 200; ++i) {
        const engine::Color fill = palettes.GetRandomColorData().fillColor;
        picked.insert({fill.r, fill.g, fill.b});
    }
    // The set holds distinct fill colours, so this also fails if two palettes share the same fill.
    EXPECT_EQ(picked.size(), palettes.m_Datas.size()) << "every palette comes up";

    LevelColorConfigures one;
    one.m_Datas = {palettes.m_Datas.back()};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(one.GetRandomColorData(), palettes.m_Datas.back());
}

TEST(LevelColorConfigures, EmptySetsAreAConfigurationErrorNotACrash) {
    // Captured messages are static state, so they are cleared here to keep an earlier test's error
    // from satisfying the checks below.
    engine::Log::ClearCaptured();
    engine::Log::SetConsole(false);  // the errors are expected
    EXPECT_EQ(LevelColorConfigures{}.GetRandomColorData(), LevelColorData{});
    EXPECT_EQ(LevelThemeConfigures{}.GetRandomThemeData(), LevelThemeData{});
    EXPECT_TRUE(engine::Log::Contains("LevelColorConfigures has no palette", engine::LogLevel::Error));
    EXPECT_TRUE(engine::Log::Contains("LevelThemeConfigures has no theme", engine::LogLevel::Error));
    EXPECT_TRUE(LevelColorConfigures::LoadFromFile("no/such/palettes.json").m_Datas.empty());
    engine::Log::SetConsole(true);
}

} // namespace
} // namespace level_test
