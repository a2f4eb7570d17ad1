// The settings popup: the icons follow the sound manager's switches, a double press changes nothing, and the
// two links open the terms page and the app's store page.
#include "tests/puzzle/shop/ShopStage.h"

#include "core/Consts.h"
#include "core/PrefsUtils.h"
#include "feedback/SoundManager.h"
#include "puzzle/ui/GUISettings.h"

#include "engine/app/Application.h"
#include "engine/base/Settings.h"
#include "engine/object/Objects.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>

#include <vector>

namespace shoptest {
namespace {

using Kelvo::Trezmo::Consts;
using Kelvo::Trezmo::PrefsUtils;
using Kelvo::Trezmo::SoundManager;
using Kelvo::Trezmo::UI::GUISettings;

// Drives the settings popup on the ShopStage scene and compares what it shows with what
// SoundManager reports. Icons() and Switches() put both sides into the same "tick cross" form,
// sound first and music second, so one string comparison covers both switches. A test that needs
// given switch values writes the preferences before Start, which builds and configures the popup.
// The link tests read the addresses that engine::Application recorded as opened.
class Settings : public ShopStage {
protected:
    // "tick" or "cross" for an icon.
    std::string Look(const engine::Image& icon) {
        // Sprites are compared by pointer, so an icon counts as a tick only when it holds the
        // popup's own tick sprite. "other" can never equal a text from Switches(), so a wrong or
        // missing sprite fails the comparison.
        if (icon.sprite() == settings().m_TickSprite.get()) return "tick";
        if (icon.sprite() == settings().m_XSprite.get()) return "cross";
        return "other";
    }
    std::string Icons() { return Look(*settings().m_SoundImage) + " " + Look(*settings().m_MusicImage); }
    std::string Switches() {
        SoundManager* sound = SoundManager::Instance();
        return std::string(sound->IsSoundOn() ? "tick" : "cross") + " " + (sound->IsMusicOn() ? "tick" : "cross");
    }
};

TEST_F(Settings, BothIconsFollowTheSoundManagerAfterEverySwitch) {
    struct Case {
        bool soundOn, musicOn;
        std::vector<char> presses; // 's' sound, 'm' music
    };
    const Case cases[] = {
        {true, true, {'s', 'm', 's', 'm'}}, {false, false, {'m', 'm', 's'}}, {true, false, {'s', 's', 'm', 's'}}};
    for (const Case& c : cases) {
        // A new host drops the preferences of the case before, so the two switches have to be
        // written after this call and before Start.
        Fresh();
        PrefsUtils::SetBool(Consts::PREFS_SOUND_SWITCH, c.soundOn);
        PrefsUtils::SetBool(Consts::PREFS_MUSIC_SWITCH, c.musicOn);
        Start();
        EXPECT_EQ(Icons(), Switches()) << "at start";
        for (char p : c.presses) {
            const std::string before = Switches();
            p == 's' ? settings().SwitchSound() : settings().SwitchMusic();
            // Without this check a press that did nothing would pass, because icons and switches
            // would still agree with each other.
            EXPECT_NE(Switches(), before) << p;
            EXPECT_EQ(Icons(), Switches()) << p;
        }
    }
}

TEST_F(Settings, WithBothSwitchesOffBothIconsShowTheCross) {
    PrefsUtils::SetBool(Consts::PREFS_SOUND_SWITCH, false);
    PrefsUtils::SetBool(Consts::PREFS_MUSIC_SWITCH, false);
    Start();
    EXPECT_EQ(Icons(), "cross cross");
}

TEST_F(Settings, TheSwitchesAndTheirPicturesHaveFacesOfTheirOwnForOnAndOff) {
    Start();
    // The close button sits right above the switches; an "off" that looked like it read as "close".
    const engine::Image* close = engine::FindByName("SettingsCloseButton")->GetComponent<engine::Image>();
    // Names are compared here, not pointers, so a second sprite object with the close button's
    // name would be caught too.
    for (const auto& face : {settings().m_TickSprite.get(), settings().m_XSprite.get()})
        EXPECT_NE(face->name(), close->sprite()->name());
    struct Case {
        void (GUISettings::*press)();
        const engine::Image* picture;
        std::shared_ptr<engine::Sprite> on, off;
        bool (SoundManager::*isOn)() const;
    };
    const Case cases[] = {{&GUISettings::SwitchSound, settings().m_SoundFaceImage.get(), settings().m_SoundOnFace.get(),
                           settings().m_SoundOffFace.get(), &SoundManager::IsSoundOn},
                          {&GUISettings::SwitchMusic, settings().m_MusicFaceImage.get(), settings().m_MusicOnFace.get(),
                           settings().m_MusicOffFace.get(), &SoundManager::IsMusicOn}};
    for (const Case& c : cases) {
        ASSERT_NE(c.picture, nullptr);
        // If both faces were the same sprite, the loop below would pass whatever the switch did.
        ASSERT_NE(c.on, c.off);
        // The face is checked before the press, so three rounds see the starting face, the other
        // one, and the starting one again. With sound on at first that is on, off, on.
        for (int press = 0; press < 3; ++press) {
            const bool on = (SoundManager::Instance()->*c.isOn)();
            EXPECT_EQ(c.picture->sprite(), on ? c.on : c.off) << "after " << press << " presses";
            (settings().*c.press)();
        }
    }
}

TEST_F(Settings, TheHomeButtonAsksForHomeOnceWithItsClick) {
    Start();
    int asked = 0;
    // The callback replaces the real way Home, so the test counts requests without loading a
    // scene.
    settings().m_OpenHome = std::function<void()>([&asked] { ++asked; });
    settings().Show();
    settings().OpenHome();
    settings().OpenHome(); // a second press while Home loads
    EXPECT_EQ(asked, 1);
}

TEST_F(Settings, TheMusicSwitchPressedTwiceLeavesEverythingAsItWas) {
    Start();
    const std::string icons = Icons();
    const bool music = SoundManager::Instance()->IsMusicOn();
    settings().SwitchMusic();
    settings().SwitchMusic();
    EXPECT_EQ(Icons(), icons);
    EXPECT_EQ(SoundManager::Instance()->IsMusicOn(), music);
    // The fallback is -1, so a 1 here proves that the switch was stored, and stored as on.
    EXPECT_EQ(PrefsUtils::GetInt(Consts::PREFS_MUSIC_SWITCH, -1), 1);
}

TEST_F(Settings, TheRatingLinkCarriesThePackageIdentifierExactly) {
    Start();
    settings().OpenRating();
    // back() on an empty list is undefined, so the test has to stop here when nothing was opened.
    ASSERT_FALSE(engine::Application::openedUrls().empty());
    EXPECT_EQ(engine::Application::openedUrls().back(), "market://details?id=" + engine::Application::identifier());
    EXPECT_EQ(engine::Application::openedUrls().back(), "market://details?id=com.kelvo.trezmo");
}

TEST_F(Settings, TheTermsButtonOpensTheAddressOfTheSetting) {
    Start();
    engine::Settings::Set(GUISettings::TERMS_URL_SETTING, "https://terms.example/puzzle");
    settings().OpenPolicy();
    ASSERT_FALSE(engine::Application::openedUrls().empty());
    EXPECT_EQ(engine::Application::openedUrls().back(), "https://terms.example/puzzle");
    // No address: nothing is opened, and the log says why.
    engine::Settings::Set(GUISettings::TERMS_URL_SETTING, "");
    // The address opened earlier is still the last in the list, so the last entry could not show
    // that nothing new was opened; the count can.
    const auto opened = engine::Application::openedUrls().size();
    settings().OpenPolicy();
    EXPECT_EQ(engine::Application::openedUrls().size(), opened);
    EXPECT_TRUE(host().LogContains("holds no terms page address"));
}

} // namespace
} // namespace shoptest
