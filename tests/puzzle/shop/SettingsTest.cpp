// The settings popup: the icons follow the sound manager's switches, a double press changes nothing, and the
// two links open the terms page and the app's store page.
#include "tests/puzzle/shop/ShopStage.h"

#include "core/Consts.h"
#include "core/PrefsUtils.h"
#include "feedback/SoundManager.h"
#include "puzzle/ui/GUISettings.h"

#include "engine/app/Application.h"
#include "engine/base/Settings.h"
#include "engine/ui/Image.h"

#include <vector>

namespace shoptest {
namespace {

using Kelvo::Trezmo::Consts;
using Kelvo::Trezmo::PrefsUtils;
using Kelvo::Trezmo::SoundManager;
using Kelvo::Trezmo::UI::GUISettings;

class Settings : public ShopStage {
protected:
    // "tick" or "cross" for an icon.
    std::string Look(const engine::Image& icon) {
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
        Fresh();
        PrefsUtils::SetBool(Consts::PREFS_SOUND_SWITCH, c.soundOn);
        PrefsUtils::SetBool(Consts::PREFS_MUSIC_SWITCH, c.musicOn);
        Start();
        EXPECT_EQ(Icons(), Switches()) << "at start";
        for (char p : c.presses) {
            const std::string before = Switches();
            p == 's' ? settings().SwitchSound() : settings().SwitchMusic();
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

TEST_F(Settings, TheMusicSwitchPressedTwiceLeavesEverythingAsItWas) {
    Start();
    const std::string icons = Icons();
    const bool music = SoundManager::Instance()->IsMusicOn();
    settings().SwitchMusic();
    settings().SwitchMusic();
    EXPECT_EQ(Icons(), icons);
    EXPECT_EQ(SoundManager::Instance()->IsMusicOn(), music);
    EXPECT_EQ(PrefsUtils::GetInt(Consts::PREFS_MUSIC_SWITCH, -1), 1);
}

TEST_F(Settings, TheRatingLinkCarriesThePackageIdentifierExactly) {
    Start();
    settings().OpenRating();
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
    const auto opened = engine::Application::openedUrls().size();
    settings().OpenPolicy();
    EXPECT_EQ(engine::Application::openedUrls().size(), opened);
    EXPECT_TRUE(host().LogContains("holds no terms page address"));
}

} // namespace
} // namespace shoptest
