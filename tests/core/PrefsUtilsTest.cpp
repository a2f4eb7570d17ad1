// The puzzle's saved state on a real preference file: booleans as 1 and 0, a fresh installation's defaults.
#include "core/Consts.h"
#include "core/IdList.h"
#include "core/PrefsUtils.h"
#include "tests/core/TempPrefs.h"

#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <optional>

namespace coretest {

using Kelvo::Trezmo::Consts;
using Kelvo::Trezmo::PrefsUtils;

// Checks the typed wrappers by writing through one side and reading through the other, wrapper or
// engine store. Each test opens its own TempPrefs first and relies on it to start without stored
// keys. The table covers how a boolean is read from an int; the two tests after it cover a round
// trip of writing, saving and reopening, and the defaults read from an empty store.
struct BoolCase {
    std::optional<int32_t> stored; // nothing: the key is absent
    bool defaultValue;
    bool expected;
};

class GetBoolTest : public ::testing::TestWithParam<BoolCase> {};

TEST_P(GetBoolTest, IsTrueExactlyForAStoredOne) {
    TempPrefs prefs;
    const BoolCase& c = GetParam();
    // Written through the engine store because SetBool writes 1 or 0 and could not produce 2 or
    // -1.
    if (c.stored) engine::PlayerPrefs::SetInt(Consts::PREFS_SOUND_SWITCH, *c.stored);
    EXPECT_EQ(PrefsUtils::GetBool(Consts::PREFS_SOUND_SWITCH, c.defaultValue), c.expected);
}

// A stored value beats the default even when it is neither 0 nor 1: 2 with default true still
// reads false. Only an absent key yields the default.
INSTANTIATE_TEST_SUITE_P(Stored, GetBoolTest,
                         ::testing::Values(BoolCase{1, false, true}, BoolCase{0, true, false},
                                           BoolCase{2, true, false}, BoolCase{-1, true, false},
                                           BoolCase{std::nullopt, true, true}, BoolCase{std::nullopt, false, false}));

TEST(PrefsUtilsTest, WritesReachTheStoreFileWithBooleansAsInts) {
    TempPrefs prefs;
    PrefsUtils::SetBool(Consts::PREFS_MUSIC_SWITCH, false);
    PrefsUtils::SetBool(Consts::PREFS_SOUND_SWITCH, true);
    PrefsUtils::SetInt(Consts::PREFS_CURRENT_COINS, 15);
    PrefsUtils::SetString(Consts::PREFS_BOUGHT_PLAYER_IDS, "0,3");
    PrefsUtils::SetFloat("volume", 0.25f);
    PrefsUtils::SetInt("scratch", 1);
    PrefsUtils::DeleteKey("scratch");
    // Saved and then reopened, so that the checks below read the file and not values still in
    // memory.
    PrefsUtils::Save();
    prefs.Reopen();

    // Read through the engine with -1 as fallback, so a missing key cannot pass for a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Consts::PREFS_MUSIC_SWITCH, -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Consts::PREFS_SOUND_SWITCH, -1), 1);
    EXPECT_EQ(PrefsUtils::GetInt(Consts::PREFS_CURRENT_COINS, 0), 15);
    EXPECT_EQ(PrefsUtils::GetString(Consts::PREFS_BOUGHT_PLAYER_IDS, ""), "0,3");
    EXPECT_EQ(PrefsUtils::GetFloat("volume", 0), 0.25f);
    EXPECT_FALSE(PrefsUtils::HasKey("scratch"));
    EXPECT_TRUE(PrefsUtils::HasKey(Consts::PREFS_CURRENT_COINS));

    PrefsUtils::DeleteAll();
    EXPECT_FALSE(PrefsUtils::HasKey(Consts::PREFS_CURRENT_COINS));
}

TEST(PrefsUtilsTest, AFreshInstallationStartsAtTheFirstLevelWithCharacterZero) {
    TempPrefs prefs;
    // Shows first that no key exists, so the values below can only be the defaults.
    for (const char* key : {Consts::PREFS_CURRENT_LEVEL, Consts::PREFS_CURRENT_LEVEL_SUFFIX, Consts::PREFS_CURRENT_COINS,
                            Consts::PREFS_SOUND_SWITCH, Consts::PREFS_MUSIC_SWITCH, Consts::PREFS_SELECTED_PLAYER_ID,
                            Consts::PREFS_BOUGHT_PLAYER_IDS})
        EXPECT_FALSE(PrefsUtils::HasKey(key)) << key;

    EXPECT_EQ(PrefsUtils::GetInt(Consts::PREFS_CURRENT_LEVEL, Consts::DEFAULT_CURRENT_LEVEL), 1);
    EXPECT_EQ(PrefsUtils::GetInt(Consts::PREFS_CURRENT_LEVEL_SUFFIX, Consts::DEFAULT_CURRENT_LEVEL_SUFFIX), 0);
    EXPECT_EQ(PrefsUtils::GetInt(Consts::PREFS_CURRENT_COINS, Consts::DEFAULT_CURRENT_COINS), 0);
    EXPECT_TRUE(PrefsUtils::GetBool(Consts::PREFS_SOUND_SWITCH, Consts::DEFAULT_SOUND_SWITCH));
    EXPECT_TRUE(PrefsUtils::GetBool(Consts::PREFS_MUSIC_SWITCH, Consts::DEFAULT_MUSIC_SWITCH));
    EXPECT_EQ(PrefsUtils::GetInt(Consts::PREFS_SELECTED_PLAYER_ID, Consts::DEFAULT_SELECTED_PLAYER_ID), 0);
    // The default is itself a list in text form, holding the one id 0.
    const std::string bought = PrefsUtils::GetString(Consts::PREFS_BOUGHT_PLAYER_IDS, Consts::DEFAULT_BOUGHT_PLAYER_IDS);
    EXPECT_EQ(bought, "0");
    EXPECT_EQ(Kelvo::Trezmo::IdList::Parse(bought), (std::vector<int32_t>{0}));
}

} // namespace coretest
