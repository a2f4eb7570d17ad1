// The chosen ship picture across scenes (SelectFlyer, ChangeFlyerSprite), the profile picture, the upgrade
// choice and the contact mail.
#include "MenuStage.h"

#include "content/BuildList.h"
#include "content/shooter/MenuLevelScreen.h"
#include "content/shooter/MenuMainScreen.h"
#include "shooter/menu/ChangeFlyerSprite.h"
#include "shooter/menu/MapShipMarker.h"
#include "shooter/menu/ContactUs.h"
#include "shooter/menu/ProfileControl.h"
#include "shooter/menu/SelectFlyer.h"
#include "shooter/menu/UpgradeControl.h"

#include "engine/app/Application.h"
#include "engine/object/Objects.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace shooter_test {
namespace {

// Checks that choices kept in PlayerPrefs reach what the player sees: the skin index on a level's
// ship and on the map marker, the profile picture on two images, and the upgrade choice's reset.
// The skin tests open the menu first because that creates the SelectFlyer whose static instance
// stays alive into the level scene, where the ship takes its picture. Store values carry over from
// one pass of a loop to the next, so each case sets or deletes its own keys. Sprites are read only
// after the host has stepped.
class ShipPicture : public MenuStage {
protected:
    // A level scene's ship: a sprite renderer showing its own picture, with a ChangeFlyerSprite.
    engine::SpriteRenderer* MakeShip() {
        engine::GameObject* ship = engine::CreateGameObject("Ship");
        auto* renderer = ship->AddComponent<engine::SpriteRenderer>();
        // A known starting picture: for every stored value but 4, the sprite has to change from
        // this one for the test to pass.
        renderer->SetSprite("shooter/menu/ships/ship_4.svg");
        ship->AddComponent<ChangeFlyerSprite>()->flyer = engine::Ref<engine::SpriteRenderer>(renderer);
        return renderer;
    }
};

// The stored index picks the picture; one outside the five skins (an old or damaged store) shows skin 0.
TEST_F(ShipPicture, TheLevelShipShowsTheStoredSkinElseSkinZero) {
    struct Case {
        int stored;
        int shown;
    };
    // 4 is the last valid index and 5 the first one past it; 5, -1 and 1000 all fall back to
    // picture 0.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{4, 4}, Case{5, 0}, Case{-1, 0}, Case{1000, 0}}) {
        Open();
        // Written after Open, so the level ship must follow the value in the store now, not the
        // one present while the menu loaded.
        engine::PlayerPrefs::SetInt("flyerType", c.stored);
        ASSERT_TRUE(host().LoadScene("level1"));
        ASSERT_TRUE(SelectFlyer::instance) << "kept across the load";
        engine::SpriteRenderer* ship = MakeShip();
        host().Step();
        EXPECT_EQ(ship->sprite()->name(), "shooter/menu/ships/ship_" + std::to_string(c.shown) + ".svg") << c.stored;
        EXPECT_TRUE(host().LogContains("change current flyer"));
        EXPECT_EQ(Pref("flyerType"), c.stored) << "the store is read, not rewritten";
    }
}

// The game's own level scenes: after the menu, every hand-made level's ship and the map levels' one fly the skin in use.
TEST_F(ShipPicture, EveryLevelScenesShipShowsTheSkinInUse) {
    // Puts the game's own scenes in place of the fixture's list, whose levels are empty and would
    // have no object tagged "Player".
    content::RegisterBuildList();
    engine::PlayerPrefs::SetInt("flyerType", 3);
    for (const char* scene : {"level1", "level4", "level6", "levelInfinite"}) {
        ASSERT_TRUE(host().LoadScene(content::kShooterMenuScene));
        host().Step(2);
        ASSERT_TRUE(host().LoadScene(scene));
        host().Step(2);
        engine::GameObject* ship = engine::FindWithTag("Player");
        ASSERT_NE(ship, nullptr) << scene;
        // The search covers children too, so the renderer need not sit on the tagged object
        // itself.
        auto* renderer = ship->GetComponentInChildren<engine::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr) << scene;
        EXPECT_EQ(renderer->sprite()->name(), "shooter/menu/ships/ship_3.svg") << scene;
    }
}

TEST_F(ShipPicture, AShipWithoutAMenuBeforeItKeepsItsPicture) {
    // The instance is static and can outlive a single test, so it is cleared here to stand for a
    // level entered without the menu.
    SelectFlyer::instance = {};
    ASSERT_TRUE(host().LoadScene("level2"));
    engine::SpriteRenderer* ship = MakeShip();
    host().Step();
    EXPECT_EQ(ship->sprite()->name(), "shooter/menu/ships/ship_4.svg");
}

TEST_F(ShipPicture, EveryMenuLoadMakesTheNewestSelectFlyerTheInstance) {
    Open();
    // Kept only to compare addresses: the second Open replaces this object, so the pointer must
    // not be dereferenced afterwards.
    SelectFlyer* first = SelectFlyer::instance.get();
    Open();
    EXPECT_NE(SelectFlyer::instance.get(), first);
    host().Step();
    EXPECT_EQ(engine::FindObjectsOfType<SelectFlyer>().size(), 1u) << "the older one went";
    EXPECT_EQ(SelectFlyer::instance->savedKey, "flyerType");
    SelectFlyer::instance->SetSavedFlyType(2);
    EXPECT_EQ(SelectFlyer::instance->GetSavedFlyType(), 2);
}

// The ship in use waits on the map beside the next level to play.
TEST_F(ShipPicture, TheMapShowsTheShipBesideTheNextLevel) {
    struct Case {
        int currentLevel;
        int at;
    };
    // The marker stands at currentLevel + 1, capped at 206: 0 gives Level_1, 205 gives Level_206,
    // and 300 stays at Level_206.
    for (const Case& c : {Case{0, 1}, Case{5, 6}, Case{6, 7}, Case{8, 9}, Case{205, 206}, Case{300, 206}}) {
        engine::PlayerPrefs::SetInt("currentLevel", c.currentLevel);
        engine::PlayerPrefs::SetInt("flyerType", 2);
        Open();
        Press(content::MenuMainScreen::PLAY_BUTTON);
        host().Step();
        auto pos = [this](const std::string& name) { return Find(name)->GetComponent<engine::RectTransform>()->anchoredPosition(); };
        // The vectors are compared exactly, without a tolerance, so the marker has to sit at the
        // level button's own anchored position plus the offset.
        EXPECT_EQ(pos(content::MenuLevelScreen::SHIP_MARKER),
                  pos("Level_" + std::to_string(c.at)) + glm::vec2(0.0f, MapShipMarker::OFFSET_Y))
            << c.currentLevel;
        EXPECT_EQ(Find(content::MenuLevelScreen::SHIP_MARKER)->GetComponent<engine::Image>()->spriteName(),
                  "shooter/menu/ships/ship_2.svg");
    }
}

TEST_F(ShipPicture, TheProfilePictureIsStoredAndShownTwice) {
    struct Case {
        int stored; // -1: absent
        int shown;
    };
    for (const Case& c : {Case{-1, 0}, Case{2, 2}, Case{9, 0}}) {
        // Removes what the previous case and its menu load stored, so that each case starts from
        // an empty store.
        engine::PlayerPrefs::DeleteAll();
        if (c.stored >= 0) engine::PlayerPrefs::SetInt("Profile", c.stored);
        Open();
        const std::string expected = "shooter/menu/avatars/avatar_" + std::to_string(c.shown) + ".svg";
        EXPECT_EQ(Find("ProfileButton")->GetComponent<engine::Image>()->spriteName(), expected) << c.stored;
        EXPECT_EQ(Find("ProfileBig")->GetComponent<engine::Image>()->spriteName(), expected) << c.stored;
        // An absent key is written as 0, while the out-of-range 9 stays in the store although
        // picture 0 is shown. Pref gives -999 for a missing key, so a 0 here means it was really
        // written.
        EXPECT_EQ(Pref("Profile"), c.stored >= 0 ? c.stored : 0);
    }
    // Goes on from the loop's last case: the store holds 9 and the menu shows picture 0, so option
    // 0 carries the mark.
    Press("ProfileButton");
    EXPECT_TRUE(Shown("ProfilePanel"));
    EXPECT_TRUE(Shown("ProfileOption_0Chosen")) << "the stored picture is marked";
    Press("ProfileOption_3");
    EXPECT_EQ(Pref("Profile"), 3);
    EXPECT_TRUE(Shown("ProfileOption_3Chosen"));
    EXPECT_FALSE(Shown("ProfileOption_0Chosen"));
    EXPECT_EQ(Find("ProfileButton")->GetComponent<engine::Image>()->spriteName(), "shooter/menu/avatars/avatar_3.svg");
}

TEST_F(ShipPicture, TheUpgradeChoiceStartsAtZeroWhenItsPanelShows) {
    engine::PlayerPrefs::SetInt("PlayerNumber", 4);
    Open();
    EXPECT_EQ(Pref("PlayerNumber"), 0);
    UpgradeControl::instance->SelectPlayer(3);
    EXPECT_EQ(Pref("PlayerNumber"), 3);
    // The 3 stored just before makes the reset visible: the final 0 can only come from hiding and
    // showing the object again.
    UpgradeControl::instance->gameObject().SetActive(false);
    UpgradeControl::instance->gameObject().SetActive(true);
    EXPECT_EQ(Pref("PlayerNumber"), 0);
}

TEST_F(ShipPicture, TheContactButtonOpensAnEscapedSupportMail) {
    // Spaces become %20 and line breaks %0D%0A, so "Pixel 7" turns into "Pixel%207"; the colons
    // after the labels stay as they are.
    EXPECT_EQ(ContactUs::MailLink("shooter@kelvo.example", "Pixel 7", "1.0.0"),
              "mailto:shooter@kelvo.example?subject=Hello%20Oskaro1.0.0"
              "&body=%0D%0ADevice:Pixel%207%0D%0ASystem:1.0.0%0D%0A");
    Open();
    Press("ContactButton");
    ASSERT_FALSE(engine::Application::openedUrls().empty());
    const std::string url = engine::Application::openedUrls().back();
    // rfind with position 0 matches only at the start, which makes this a prefix check. The
    // version and device that follow are left out of the comparison.
    EXPECT_EQ(url.rfind("mailto:shooter@kelvo.example?subject=Hello%20Oskaro", 0), 0u) << url;
}

} // namespace
} // namespace shooter_test
