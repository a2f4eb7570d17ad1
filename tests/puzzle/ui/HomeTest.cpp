// Home as the game's front door: the chosen character, the balance and the current level; the top-up and
// shooter entries only when the build has their scenes; the shop on Home changes the character shown there.
#include "content/BuildList.h"
#include "content/HomeScreen.h"
#include "content/HomeTopBar.h"
#include "content/ShopSettingsUI.h"
#include "content/TopUpHandOver.h"
#include "core/Consts.h"
#include "core/GlobalData.h"
#include "core/PrefsUtils.h"
#include "puzzle/level/LevelAssets.h"
#include "puzzle/level/LevelPrefabLoader.h"
#include "puzzle/player/PlayerThemeConfigures.h"
#include "puzzle/ui/GUIShop.h"

#include "engine/app/Application.h"
#include "engine/host/TestHost.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/tilemap/TileAssets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIScenarioHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Kelvo::Trezmo;

// Each test writes its prefs between SetUp and OpenHome, so the Home scene finds them when it
// loads.
class Home : public ::testing::Test {
protected:
    void SetUp() override {
        // These flags are static and outlive a test, so they are put back before the host exists;
        // otherwise a test would start with whatever the one before it left.
        GlobalData::FistOpenInSession = true;
        GlobalData::CurrentGameAction = GameAction::NONE;
        m_Host.emplace();
        // Emptied before the level assets and the build list are registered, so that leftovers of
        // an earlier test are not mixed with them.
        engine::Resources::Clear();
        engine::TileAssets::SetDirectory(std::string(TREZMO_ASSET_DIR) + "/tiles");
        Level::LevelPrefabLoader::SetDirectory(std::string(TREZMO_ASSET_DIR) + "/Prefabs/Levels");
        Level::LevelAssets::Register();
        content::RegisterBuildList();
    }
    void TearDown() override {
        // The host goes first, while the build list its scenes came from still stands. The list is
        // static and would otherwise carry over into the next test.
        m_Host.reset();
        engine::SceneManager::ClearBuildList();
    }
    // ASSERT_TRUE returns only from this helper. After a failed load the calling test still runs
    // on, with the failure recorded.
    void OpenHome() {
        ASSERT_TRUE(m_Host->LoadScene("Home"));
        m_Host->StepSeconds(0.5);
    }
    // A missing object and an object without a Text both give "(none)", so a failed comparison
    // prints something readable instead of following a null pointer.
    std::string TextOf(const std::string& name) {
        engine::GameObject* go = m_Host->Find(name);
        engine::Text* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "(none)";
    }
    std::shared_ptr<engine::Sprite> CharacterShown() {
        return m_Host->Find(content::HomeScreen::CHARACTER)->GetComponent<engine::Image>()->sprite();
    }
    // Handing out a shared_ptr copy keeps the sprite alive apart from the configuration it was
    // read from. An empty idle animation makes at(0) throw, which fails the test.
    static std::shared_ptr<engine::Sprite> IdleOf(int id) {
        return Player::PlayerThemeConfigures::CreateDefault()->GetThemeById(id).idleAnimation.at(0);
    }

    // Optional so that SetUp decides when the host is built, after the static flags are reset, and
    // TearDown when it is destroyed, before the build list is cleared.
    std::optional<engine::TestHost> m_Host;
};

TEST_F(Home, ShowsTheChosenCharacterTheBalanceAndTheCurrentLevel) {
    PrefsUtils::SetInt(Consts::PREFS_SELECTED_PLAYER_ID, 2);
    PrefsUtils::SetString(Consts::PREFS_BOUGHT_PLAYER_IDS, "0,2");
    PrefsUtils::SetInt(Consts::PREFS_CURRENT_COINS, 123);
    PrefsUtils::SetInt(Consts::PREFS_CURRENT_LEVEL, 7);
    OpenHome();
    ASSERT_NE(IdleOf(2), IdleOf(0));
    // Comparing names does not require Home to hold the very sprite object that IdleOf's own
    // configuration returns.
    EXPECT_EQ(CharacterShown()->name(), IdleOf(2)->name());
    EXPECT_EQ(TextOf(content::HomeTopBar::COIN_TEXT), "123");
    EXPECT_EQ(TextOf(content::HomeScreen::PLAY_LEVEL_TEXT), "Level 7");
}

// Covers both ways to change character: 3 is already owned and is only selected, 1 has to be
// bought. Nothing is stepped between a choice and its check, so the change must reach Home within
// the call.
TEST_F(Home, ACharacterChosenInHomesShopIsTheOneShownThere) {
    PrefsUtils::SetString(Consts::PREFS_BOUGHT_PLAYER_IDS, "0,3");
    PrefsUtils::SetInt(Consts::PREFS_CURRENT_COINS, 500);
    OpenHome();
    ASSERT_TRUE(engine::UIScenarioHooks::Click(content::ShopSettingsUI::SHOP_BUTTON));
    // Gives the popup time to come in before it is driven.
    m_Host->StepSeconds(0.7);
    auto* shop = engine::FindObjectOfType<UI::GUIShop>();
    ASSERT_TRUE(shop && shop->isOpen());
    shop->HandlePressedSelectCharacter(3);
    EXPECT_EQ(CharacterShown()->name(), IdleOf(3)->name());
    // Character 1 is not in "0,3", so this is a purchase. It also puts the character on, and the
    // balance goes from 500 to 500 - 200 = 300.
    shop->HandlePressedBuyCharacter(1); // 200 coins
    EXPECT_EQ(CharacterShown()->name(), IdleOf(1)->name());
    EXPECT_EQ(TextOf(content::HomeTopBar::COIN_TEXT), "300");
}

TEST_F(Home, APackBoughtInHomesShopOpensTheTopUpAndComesBackToHomesShop) {
    ASSERT_GE(engine::SceneManager::BuildIndexOf(content::TopUpHandOver::SCENE), 0) << "the game has the top-up";
    OpenHome();
    ASSERT_TRUE(engine::UIScenarioHooks::Click(content::ShopSettingsUI::SHOP_BUTTON));
    m_Host->StepSeconds(0.7);
    ASSERT_TRUE(engine::UIScenarioHooks::Click("BuyCoinButton"));
    // Two frames let the requested scene change happen before the active scene is read.
    m_Host->Step(2);
    EXPECT_EQ(engine::Application::activeSceneName(), content::TopUpHandOver::SCENE);
    EXPECT_EQ(content::TopUpHandOver::returnScene(), "Home"); // not the level's scene
    content::TopUpHandOver::GoBack();
    m_Host->Step(2);
    EXPECT_EQ(engine::Application::activeSceneName(), "Home");
    // Looked up after the return, so that it is the shop of the Home now active.
    auto* shop = engine::FindObjectOfType<UI::GUIShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isOpen()) << "the shop it was opened from opens again";
}

struct Wide {
    int width, height;
};

// Does not build on Home, because the screen size has to be in the definition before the host is
// constructed.
class HomeSizes : public ::testing::TestWithParam<Wide> {};

// Home's background keeps its shape and fills the screen; its top row stays in the middle 9:16 column.
TEST_P(HomeSizes, TheBackgroundFillsTheScreenUndistortedAndTheTopRowStaysInReach) {
    engine::TestHostDef def;
    def.screenWidth = GetParam().width;
    def.screenHeight = GetParam().height;
    engine::TestHost host(def);
    engine::Resources::Clear();
    content::RegisterBuildList();
    ASSERT_TRUE(host.LoadScene("Home"));
    host.StepSeconds(0.5);
    const auto rectOf = [&host](const char* name) {
        return dynamic_cast<engine::RectTransform&>(host.Find(name)->transform()).worldRect();
    };
    const engine::Rect bg = rectOf("HomeBackground");
    EXPECT_NEAR(bg.width / bg.height, 1080.0f / 1920.0f, 0.002f);
    // The background may overhang the screen but not fall short by more than half a pixel. On 1920
    // x 1080 a width of 1920 at 9:16 needs a height of about 3413, so most of it lies outside.
    EXPECT_LE(bg.x, 0.5f);
    EXPECT_LE(bg.y, 0.5f);
    EXPECT_GE(bg.x + bg.width, GetParam().width - 0.5f);
    EXPECT_GE(bg.y + bg.height, GetParam().height - 0.5f);
    // On 1920 x 1080 the column is 1080 * 9 / 16 = 607.5 wide, so a button's centre must lie
    // within 303.75 of x 960. On 1080 x 2400 the screen's own 1080 is the smaller value. Only
    // centres are checked, not edges.
    const float column = std::min(static_cast<float>(GetParam().width), GetParam().height * 9.0f / 16.0f);
    for (const char* name : {content::ShopSettingsUI::SHOP_BUTTON, content::ShopSettingsUI::SETTINGS_BUTTON})
        EXPECT_LE(std::abs(rectOf(name).center().x - GetParam().width / 2.0f), column / 2.0f) << name;
    engine::SceneManager::ClearBuildList();
}

INSTANTIATE_TEST_SUITE_P(Home, HomeSizes,
                         ::testing::Values(Wide{1080, 1920}, Wide{1080, 2400}, Wide{768, 1024}, Wide{1920, 1080}));

struct Entries {
    bool withScenes;
    const char* name;
};

// Takes the parameter through WithParamInterface because Home is already a Test; TestWithParam
// would bring in a second Test base.
class HomeEntries : public Home, public ::testing::WithParamInterface<Entries> {};

// The top-up and the shooter come from their own parts of the game; Home offers each only once its scene is
// in the build list, and then its entry loads it.
TEST_P(HomeEntries, EachEntryShowsOnlyWithItsSceneAndLoadsIt) {
    const std::string topUp = content::HomeTopBar::TOPUP_SCENE, shooter = content::HomeScreen::SHOOTER_SCENE;
    if (GetParam().withScenes) {
        // Stand-ins for builds whose list lacks them; the game's own scenes are found first when it has them.
        for (const std::string& scene : {topUp, shooter})
            if (engine::SceneManager::BuildIndexOf(scene) < 0) engine::SceneManager::AddToBuildList(scene, [](engine::Scene&) {});
    } else {
        // The build as it was before those parts of the game landed.
        const std::vector<engine::SceneEntry> game = engine::SceneManager::buildList();
        // The entries are put back from the copy taken above, in their old order, without the two
        // scenes. This has to be done before OpenHome.
        engine::SceneManager::ClearBuildList();
        for (const engine::SceneEntry& entry : game)
            if (entry.name != topUp && entry.name != shooter) engine::SceneManager::AddToBuildList(entry.name, entry.build);
    }
    const struct {
        const char* button;
        const char* scene;
    } entries[] = {{content::HomeTopBar::TOPUP_BUTTON, content::HomeTopBar::TOPUP_SCENE},
                   {content::HomeScreen::SHOOTER_BUTTON, content::HomeScreen::SHOOTER_SCENE}};
    for (const auto& e : entries) {
        // Home is opened anew for each entry, since with both scenes present the previous click
        // has left it.
        OpenHome();
        engine::GameObject* button = m_Host->Find(e.button);
        EXPECT_EQ(button != nullptr, GetParam().withScenes) << e.button;
        // Without the scenes the click must find nothing to press, and Home must still be active
        // afterwards.
        EXPECT_EQ(engine::UIScenarioHooks::Click(e.button), GetParam().withScenes) << e.button;
        m_Host->Step(2);
        EXPECT_EQ(engine::Application::activeSceneName(), GetParam().withScenes ? e.scene : "Home") << e.button;
    }
    // The rest of Home is there either way.
    OpenHome();
    // The parameter's name is in the file name, so the two runs do not overwrite each other's
    // picture.
    EXPECT_TRUE(m_Host->Screenshot(std::string(TREZMO_BINARY_DIR) + "/home_entries_" + GetParam().name + ".png"));
    EXPECT_NE(m_Host->Find(content::HomeScreen::PLAY_BUTTON), nullptr);
    EXPECT_NE(m_Host->Find(content::HomeTopBar::COIN_TEXT), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Home, HomeEntries,
                         ::testing::Values(Entries{false, "before_the_scenes_land"}, Entries{true, "with_both_scenes"}),
                         [](const ::testing::TestParamInfo<Entries>& info) { return std::string(info.param.name); });

} // namespace
