// The shop and settings in the real "GamePlay" scene, and Escape on the desktop: the character on screen
// changes at once with a purchase or a choice, closing gives input back, Escape closes, goes Home, quits.
#include "content/BuildList.h"
#include "content/DesktopKeys.h"
#include "content/HomeQuitPopup.h"
#include "content/HomeScreen.h"
#include "content/ShopSettingsUI.h"
#include "core/Consts.h"
#include "core/GlobalData.h"
#include "core/PrefsUtils.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/level/LevelAssets.h"
#include "puzzle/level/LevelPrefabLoader.h"
#include "puzzle/player/Player.h"
#include "puzzle/player/PlayerDisplay.h"
#include "puzzle/player/PlayerInput.h"
#include "puzzle/player/PlayerThemeConfigures.h"
#include "puzzle/ui/GUISettings.h"
#include "puzzle/ui/GUIShop.h"
#include "puzzle/ui/GameDisplay.h"
#include "screens/BaseScreen.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/host/TestHost.h"
#include "engine/input/Input.h"
#include "engine/input/SwipeDirection.h"
#include "engine/object/Objects.h"
#include "engine/object/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIScenarioHooks.h"
#include "engine/scene/SceneManager.h"
#include "engine/tilemap/TileAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using namespace Kelvo::Trezmo;

// Plays the real scenes on a headless host and drives them through popup methods, button presses,
// swipes and keys. SetUp resets the state that outlives a single test, such as directories,
// caches, the build list and GlobalData, before a scene is loaded. PlayLevel then loads "GamePlay"
// and steps until the level accepts play. Shop() and ThePlayer() look their object up again on
// each call, so they stay valid after a scene change, where a kept reference would not. Both need
// a loaded level, as they dereference without a check.
class ShopInGame : public ::testing::Test {
protected:
    void SetUp() override {
        // Other suites of this program change the registry, the map folder and the run's game action; the game
        // starts from its own.
        GlobalData::FistOpenInSession = true;
        GlobalData::CurrentGameAction = GameAction::NONE;
        m_Host.emplace();
        engine::Resources::Clear();
        engine::TileAssets::SetDirectory(std::string(TREZMO_ASSET_DIR) + "/tiles");
        Level::LevelPrefabLoader::SetDirectory(std::string(TREZMO_ASSET_DIR) + "/Prefabs/Levels");
        Level::LevelPrefabLoader::ClearCache();
        Level::LevelAssets::Register(); // the level map loader, which the game's start-up adds once per run
        // The scenes must be registered before a test calls LoadScene, since TearDown leaves the
        // build list empty.
        content::RegisterBuildList();
    }
    void TearDown() override {
        // The host goes first, so the scene list and the globals are changed when no host is left
        // to run a scene.
        m_Host.reset();
        engine::SceneManager::ClearBuildList();
        GlobalData::FistOpenInSession = true;
        GlobalData::CurrentGameAction = GameAction::NONE;
    }

    // "GamePlay" until the level plays, with the shop and settings added to its canvas when it has none.
    void PlayLevel() {
        ASSERT_TRUE(m_Host->LoadScene("GamePlay"));
        // Waits at most 240 steps, so a level that never starts fails the assertion below and does
        // not hang the run. s_InstanceExists is asked first, which keeps Instance() from being
        // called before the scene has a manager.
        for (int i = 0; i < 240 && (!GameManager::s_InstanceExists() || GameManager::Instance()->state() != GameState::Playing); ++i)
            m_Host->Step();
        ASSERT_EQ(GameManager::Instance()->state(), GameState::Playing) << WarningsAndErrors();
        UI::GameDisplay* display = engine::FindObjectOfType<UI::GameDisplay>();
        ASSERT_NE(display, nullptr);
        // A scene that already has its shop is left alone; building a second one would put two
        // popups on the canvas and make the search in Shop() ambiguous. Popups added here are
        // configured by hand, because the level has already started.
        if (!display->m_Shop) {
            content::ShopSettingsUI::Build(&display->transform(), display);
            display->m_Shop->Configure();
            display->m_Settings->Configure();
        }
    }
    static std::string WarningsAndErrors() {
        std::string out;
        // Info lines are left out, so a failed start prints just the lines that may explain it.
        for (const auto& line : engine::Log::Captured())
            if (line.level != engine::LogLevel::Info) out += line.text + "\n";
        return out;
    }
    UI::GUIShop& Shop() { return *engine::FindObjectOfType<UI::GUIShop>(); }
    Player::Player& ThePlayer() { return *GameManager::Instance()->player(); }
    std::shared_ptr<engine::Sprite> ShownFrame() {
        return ThePlayer().m_Display->m_Renderer->sprite();
    }
    std::shared_ptr<engine::Sprite> IdleFrameOf(int id) {
        return GameManager::Instance()->playerThemeConfigures()->GetThemeById(id).idleAnimation.at(0);
    }

    std::optional<engine::TestHost> m_Host;
};

TEST_F(ShopInGame, TheCharacterOnScreenChangesAtOnceWhenBoughtOrSelected) {
    PrefsUtils::SetInt(Consts::PREFS_CURRENT_COINS, 200);
    PrefsUtils::SetString(Consts::PREFS_BOUGHT_PLAYER_IDS, "0,3");
    PlayLevel();
    const auto& idle = GameManager::Instance()->playerThemeConfigures()->GetThemeById(0).idleAnimation;
    // The level has been stepping, so the idle loop may stand at a later frame than the first;
    // membership is checked, not equality.
    ASSERT_NE(std::find(idle.begin(), idle.end(), ShownFrame()), idle.end()); // theme 0, somewhere in its loop
    // If both themes shared a first frame, the comparison after the choice would prove nothing.
    ASSERT_NE(IdleFrameOf(3), IdleFrameOf(0));
    Shop().HandlePressedSelectCharacter(3);
    EXPECT_EQ(ShownFrame(), IdleFrameOf(3)); // no frame has run since: the new idle frames start at once
    // Character 1 costs the whole balance of 200, which is why 0 coins are expected below.
    Shop().HandlePressedBuyCharacter(1);     // 200 coins
    EXPECT_EQ(ShownFrame(), IdleFrameOf(1));
    EXPECT_EQ(PrefsUtils::GetInt(Consts::PREFS_CURRENT_COINS, -1), 0);
}

TEST_F(ShopInGame, TheShopAndSettingsButtonsStopInputAndClosingGivesItBack) {
    PlayLevel();
    ASSERT_TRUE(ThePlayer().m_Input->canPlay);
    const char* buttons[][2] = {{content::ShopSettingsUI::SHOP_BUTTON, "ShopCloseButton"},
                                {content::ShopSettingsUI::SETTINGS_BUTTON, "SettingsCloseButton"}};
    for (const auto& b : buttons) {
        m_Host->Step();
        ASSERT_TRUE(engine::FindByName(b[0]));
        engine::FindByName(b[0])->GetComponent<engine::Button>()->Press();
        EXPECT_FALSE(ThePlayer().m_Input->canPlay) << b[0];
        // Lets the popup finish its entrance before the close button is pressed.
        m_Host->StepSeconds(0.6);
        engine::FindByName(b[1])->GetComponent<engine::Button>()->Press();
        m_Host->StepSeconds(0.3);
        // Input is looked at twice in the exit: 0.3 s after the press it must still be off, and
        // after 0.6 s it must be back. Giving it back at the press would let the player move
        // behind a popup that is still leaving.
        EXPECT_FALSE(ThePlayer().m_Input->canPlay) << "input comes back only at the end of the exit";
        m_Host->StepSeconds(0.3);
        EXPECT_TRUE(ThePlayer().m_Input->canPlay) << b[1];
    }
}

TEST_F(ShopInGame, FromHomeThroughTheTutorialToTheShopTheChosenCharacterIsTheOneOnScreen) {
    PrefsUtils::SetString(Consts::PREFS_BOUGHT_PLAYER_IDS, "0,2");
    ASSERT_TRUE(m_Host->LoadScene("Home"));
    m_Host->StepSeconds(0.5);
    ASSERT_TRUE(engine::UIScenarioHooks::Click(content::HomeScreen::PLAY_BUTTON));
    m_Host->Step(2);
    // PlayLevel loads "GamePlay" itself, so it does not depend on how far the click on Play has
    // got. The host stays the same, and with it the preferences written above.
    PlayLevel();
    for (auto d : {engine::SwipeDirection::Right, engine::SwipeDirection::Up, engine::SwipeDirection::Left,
                   engine::SwipeDirection::Down}) {
        // One second runs after each swipe, so the next one does not arrive in the middle of a
        // move. The order matters: these four moves solve the tutorial, and the state must be Win
        // after the last.
        m_Host->Swipe(d);
        m_Host->StepSeconds(1.0);
    }
    ASSERT_EQ(GameManager::Instance()->state(), GameState::Win);
    m_Host->Tap(540.0f, 960.0f);
    m_Host->StepSeconds(1.0);
    PlayLevel(); // level 1, variant 1
    ASSERT_EQ(PrefsUtils::GetInt(Consts::PREFS_CURRENT_LEVEL_SUFFIX, -1), 1);

    // From here the test goes through named buttons, not the shop's methods, so the wiring of the
    // buttons is tested as well. Character 2 has a select button because the stored list "0,2"
    // makes it owned.
    ASSERT_TRUE(engine::UIScenarioHooks::Click(content::ShopSettingsUI::SHOP_BUTTON));
    m_Host->StepSeconds(0.7);
    ASSERT_TRUE(engine::UIScenarioHooks::Click("ShopCharacterTab"));
    m_Host->Step();
    ASSERT_TRUE(engine::UIScenarioHooks::Click("SelectCharacterButton_2"));
    ASSERT_TRUE(engine::UIScenarioHooks::Click("ShopCloseButton"));
    m_Host->StepSeconds(0.7);
    EXPECT_FALSE(Shop().isOpen());
    EXPECT_TRUE(ThePlayer().m_Input->canPlay);
    const auto& idle = GameManager::Instance()->playerThemeConfigures()->GetThemeById(2).idleAnimation;
    // The level ran on for 0.7 s while the shop closed, so any frame of theme 2's loop is
    // accepted.
    EXPECT_NE(std::find(idle.begin(), idle.end(), ShownFrame()), idle.end());
    EXPECT_TRUE(m_Host->Screenshot(std::string(TREZMO_BINARY_DIR) + "/shop_chosen_character.png"));
}

TEST_F(ShopInGame, EscapeClosesThePopupInFrontThenGoesHomeThenAsksBeforeQuitting) {
    ASSERT_TRUE(m_Host->LoadScene("Home"));
    m_Host->StepSeconds(0.5);
    EXPECT_FALSE(engine::Input::escapeQuits()); // Home took Escape over
    engine::FindByName(content::HomeScreen::ABOUT_BUTTON)->GetComponent<engine::Button>()->Press();
    m_Host->StepSeconds(1.0);
    ASSERT_TRUE(m_Host->Find(content::HomeScreen::ABOUT_POPUP)->activeSelf());
    m_Host->PressKey(engine::Key::Escape);
    m_Host->StepSeconds(1.0);
    EXPECT_FALSE(m_Host->Find(content::HomeScreen::ABOUT_POPUP)->activeSelf());
    EXPECT_FALSE(engine::Application::quitRequested());

    engine::FindByName(content::HomeScreen::PLAY_BUTTON)->GetComponent<engine::Button>()->Press();
    m_Host->Step(2);
    ASSERT_EQ(engine::Application::activeSceneName(), "GamePlay");
    PlayLevel();
    // The shop is opened by its method and Escape follows without a step between, so closing must
    // work even while the entrance has not finished.
    Shop().Show();
    m_Host->PressKey(engine::Key::Escape);
    EXPECT_FALSE(Shop().isOpen());
    EXPECT_EQ(engine::Application::activeSceneName(), "GamePlay");
    // With no popup open the same key now leaves the level, and the scene change shows after one
    // more step.
    m_Host->PressKey(engine::Key::Escape);
    m_Host->Step();
    EXPECT_EQ(engine::Application::activeSceneName(), "Home");
    EXPECT_FALSE(engine::Application::quitRequested());
    m_Host->StepSeconds(0.5);
    // At Home the game asks first: Escape again (or "Stay") keeps it, "Quit" quits.
    m_Host->PressKey(engine::Key::Escape);
    m_Host->StepSeconds(1.0);
    EXPECT_FALSE(engine::Application::quitRequested());
    ASSERT_TRUE(m_Host->Find(content::HomeQuitPopup::POPUP)->activeSelf());
    // Escape on the question means "stay": the popup closes and no quit is requested. The third
    // Escape below has to open it again before Quit can be clicked.
    m_Host->PressKey(engine::Key::Escape);
    m_Host->StepSeconds(1.0);
    EXPECT_FALSE(m_Host->Find(content::HomeQuitPopup::POPUP)->activeSelf());
    EXPECT_FALSE(engine::Application::quitRequested());
    m_Host->PressKey(engine::Key::Escape);
    m_Host->StepSeconds(1.0);
    ASSERT_TRUE(engine::UIScenarioHooks::Click(content::HomeQuitPopup::QUIT_BUTTON));
    EXPECT_TRUE(engine::Application::quitRequested());
    // Two separate flags are compared: the application's is set by the Quit button, while the
    // input's must stay unset although Escape was pressed several times.
    EXPECT_FALSE(engine::Input::quitRequested()); // the engine's own Escape quit stayed out of it
}

} // namespace
