// The sound manager: effects gated by the stored sound switch, the music switch and its restarts.
#include "feedback/SoundManager.h"

#include "core/Consts.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/TestHost.h"
#include "engine/object/Objects.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::AudioEventKind;
using engine::PlayerPrefs;
using Kelvo::Trezmo::Consts;
using Kelvo::Trezmo::SoundManager;

// A scene with the manager, an effect source and a music source, as the game scene sets them up.
void BuildSoundScene(engine::Scene&) {
    engine::GameObject* go = engine::CreateGameObject("SoundManager");
    auto* manager = go->AddComponent<SoundManager>();
    // Audio events carry the object's name as their source, and EventsOf filters by "SFX" and
    // "Music", so these names must stay as they are.
    engine::GameObject* sfx = engine::CreateGameObject("SFX");
    engine::GameObject* music = engine::CreateGameObject("Music");
    manager->m_SFXSource = sfx->AddComponent<engine::AudioSource>();
    manager->m_MusicSource = music->AddComponent<engine::AudioSource>();
    // Neither source may start by itself, because the tests compare whole event lists and an
    // unasked Play would appear in them.
    manager->m_SFXSource->SetPlayOnAwake(false);
    manager->m_MusicSource->SetPlayOnAwake(false);
    manager->m_MusicSource->SetLoop(true);
    manager->m_MusicClip = engine::AudioClip::Load("music_loop");
    manager->m_CoinClip = engine::AudioClip::Load("coin");
    manager->m_ClickClip = engine::AudioClip::Load("click");
}

// Gives each test a fresh host with the sound scene loaded and stepped once. The host is an
// optional so that it is built only after the build list is filled and is gone before TearDown
// clears that list.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::ClearBuildList();
        engine::SceneManager::AddToBuildList("Sound", BuildSoundScene);
        m_Host.emplace();
        // A fatal failure here makes gtest skip the test body, which would otherwise dereference
        // the manager's instance without a scene.
        ASSERT_TRUE(m_Host->LoadScene("Sound"));
        m_Host->Step();
    }
    void TearDown() override {
        m_Host.reset();
        engine::SceneManager::ClearBuildList();
    }
    SoundManager& Manager() { return *SoundManager::Instance(); }
    // The recorded requests of one source, as "Kind:clip".
    std::vector<std::string> EventsOf(const std::string& source) const {
        std::vector<std::string> out;
        for (const auto& e : m_Host->audioEvents()) {
            if (e.source != source) continue;
            const char* kind = e.kind == AudioEventKind::Play   ? "Play"
                               : e.kind == AudioEventKind::Stop ? "Stop"
                                                                : "OneShot";
            out.push_back(std::string(kind) + ":" + e.clip);
        }
        return out;
    }

    std::optional<engine::TestHost> m_Host;
};

struct SwitchCase {
    const char* name;
    std::optional<int> stored; // nothing: the key is absent
    bool plays;
};

class SoundSwitchValues : public SoundManagerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SoundSwitchValues, EffectsPlayOnlyWhenTheStoredSwitchIsOne) {
    const SwitchCase& c = GetParam();
    // The value is stored after the scene has been loaded, so the row passes only if the manager
    // looks at the prefs later than SetUp. The "absent" row writes nothing and relies on the key
    // not being there.
    if (c.stored) PlayerPrefs::SetInt(Consts::PREFS_SOUND_SWITCH, *c.stored);
    Manager().PlayCoin();
    Manager().PlayClick();
    EXPECT_EQ(Manager().IsSoundOn(), c.plays);
    const std::vector<std::string> played = {"OneShot:coin", "OneShot:click"};
    EXPECT_EQ(EventsOf("SFX"), c.plays ? played : std::vector<std::string>());
}

// 2 and -1 are here to show that the switch is compared with 1, not tested for being non-zero; an
// absent key counts as on.
INSTANTIATE_TEST_SUITE_P(SoundManager, SoundSwitchValues,
                         ::testing::Values(SwitchCase{"absent", std::nullopt, true}, SwitchCase{"one", 1, true},
                                           SwitchCase{"zero", 0, false}, SwitchCase{"two", 2, false},
                                           SwitchCase{"minus_one", -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The key is absent at first and counts as on, so the first switch stores 0 and the second 1. The
// fallback -5 is neither, so a key that was not written would fail the check. The first coin is
// silent and the second sounds, leaving one event.
TEST_F(SoundManagerTest, SwitchSoundStoresZeroAndOneAndActsOnTheNextCall) {
    Manager().SwitchSound();
    EXPECT_EQ(PlayerPrefs::GetInt(Consts::PREFS_SOUND_SWITCH, -5), 0);
    Manager().PlayCoin();
    Manager().SwitchSound();
    EXPECT_EQ(PlayerPrefs::GetInt(Consts::PREFS_SOUND_SWITCH, -5), 1);
    Manager().PlayCoin();
    EXPECT_EQ(EventsOf("SFX"), std::vector<std::string>{"OneShot:coin"});
}

TEST_F(SoundManagerTest, SwitchingSoundOffDoesNotCutEffectsAlreadyPlaying) {
    Manager().PlayCoin();
    Manager().SwitchSound();
    m_Host->Step();
    EXPECT_EQ(EventsOf("SFX"), std::vector<std::string>{"OneShot:coin"}); // no stop asked of the source
}

TEST_F(SoundManagerTest, MusicSwitchStopsAtOnceAndRestartsFromTheBeginning) {
    Manager().PlayBackground();
    EXPECT_TRUE(Manager().m_MusicSource->isPlaying());
    Manager().SwitchMusic();
    EXPECT_EQ(PlayerPrefs::GetInt(Consts::PREFS_MUSIC_SWITCH, -5), 0);
    EXPECT_FALSE(Manager().m_MusicSource->isPlaying());
    Manager().PlayBackground(); // music off: nothing
    // Turning music on starts the clip by itself: the PlayBackground just above was ignored, yet a
    // second Play follows the Stop.
    Manager().SwitchMusic();
    EXPECT_EQ(PlayerPrefs::GetInt(Consts::PREFS_MUSIC_SWITCH, -5), 1);
    EXPECT_TRUE(Manager().m_MusicSource->isPlaying());
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(EventsOf("Music"), (std::vector<std::string>{"Play:music_loop", "Stop:music_loop", "Play:music_loop"}));
}

TEST_F(SoundManagerTest, PlayBackgroundWhilePlayingRestartsTheMusic) {
    Manager().PlayBackground();
    // Lets the music run for a second first; the next call must then ask for a new Play, with no
    // Stop recorded between the two.
    m_Host->StepSeconds(1.0);
    Manager().PlayBackground();
    EXPECT_EQ(EventsOf("Music"), (std::vector<std::string>{"Play:music_loop", "Play:music_loop"}));
    EXPECT_TRUE(Manager().m_MusicSource->isPlaying());
}

} // namespace
