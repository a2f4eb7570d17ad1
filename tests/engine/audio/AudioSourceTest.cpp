// AudioSource on the headless back end: what it records, how long its sounds last on the virtual clock.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/object/Objects.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::AudioBackend;
using engine::AudioClip;
using engine::AudioEventKind;
using engine::AudioSource;
using engine::Time;

// Each test gets its own headless world whose clock moves only when a frame is run, so sounds
// start, end and are checked at exact virtual times with no device. Tests drive the one source
// made in SetUp, step time with RunUntil, then compare isPlaying, the back end's count of sounding
// voices and the list of recorded events. The world has to exist before SetUp creates the object,
// which holds because members are constructed first.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ClearCaptured();
        m_source = engine::CreateGameObject("Speaker")->AddComponent<AudioSource>();
        m_source->SetClip(AudioClip::Load("hit_wall"));
    }
    // Runs frames until real time has reached t.
    void RunUntil(double t) {
        while (Time::realtimeSinceStartup() + 1e-9 < t) m_world.Frame();
    }

    engine::World m_world{{.headless = true, .frameTime = 1.0 / 60.0, .seed = 1}};
    AudioSource* m_source = nullptr;
};

// At 1/60 s a frame, 0.5 s is 30 frames and 0.6 s is 36, so the event times are exact up to
// rounding. The one-shot's recorded volume is the source's volume times its own scale: 0.8 * 0.5 =
// 0.4. One Stop silences two sounds but adds a single event, which carries the source's clip and
// not the one-shot's.
TEST_F(AudioSourceTest, RecordsPlayOneShotAndStopWithTimeAndClip) {
    RunUntil(0.5);
    m_source->SetVolume(0.8f);
    m_source->Play();
    RunUntil(0.6);
    m_source->PlayOneShot(AudioClip::Load("coin"), 0.5f);
    ASSERT_EQ(engine::AudioSystem::Backend().playingCount(), 2);
    m_source->Stop();
    EXPECT_EQ(engine::AudioSystem::Backend().playingCount(), 0) << "Stop ends the one-shots too";

    const std::vector<engine::AudioEvent> events = AudioBackend::Recorded();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, AudioEventKind::Play);
    EXPECT_EQ(events[0].clip, "hit_wall");
    EXPECT_EQ(events[0].source, "Speaker");
    EXPECT_NEAR(events[0].realTime, 0.5, 1e-9);
    EXPECT_NEAR(events[0].time, 0.5, 1e-9);
    EXPECT_FLOAT_EQ(events[0].volume, 0.8f);
    EXPECT_EQ(events[1].kind, AudioEventKind::PlayOneShot);
    EXPECT_EQ(events[1].clip, "coin");
    EXPECT_FLOAT_EQ(events[1].volume, 0.4f);
    EXPECT_NEAR(events[1].realTime, 0.6, 1e-9);
    EXPECT_EQ(events[2].kind, AudioEventKind::Stop);
    EXPECT_EQ(events[2].clip, "hit_wall");
    EXPECT_FALSE(m_source->isPlaying());
}

struct LengthCase {
    const char* clip;
    float timeScale;
};

class ClipLength : public AudioSourceTest, public ::testing::WithParamInterface<LengthCase> {};

// A sound lasts its clip's length of real time, whatever the game's time scale does.
TEST_P(ClipLength, IsPlayingEndsWhenTheClipHasPlayedOut) {
    Time::SetTimeScale(GetParam().timeScale);
    m_source->SetClip(AudioClip::Load(GetParam().clip));
    RunUntil(0.25);
    m_source->Play();
    const double end = 0.25 + m_source->clip()->length();
    // Runs only the frames that finish before the clip's end, so the sound must still be playing
    // after each. The single frame after the loop then reaches or passes the end.
    while (Time::realtimeSinceStartup() + 1.0 / 60 < end - 1e-9) {
        m_world.Frame();
        ASSERT_TRUE(m_source->isPlaying()) << "stopped early at " << Time::realtimeSinceStartup();
    }
    m_world.Frame();
    EXPECT_FALSE(m_source->isPlaying()) << "still playing at " << Time::realtimeSinceStartup();
    Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(AudioSource, ClipLength,
                         ::testing::Values(LengthCase{"click", 1}, LengthCase{"hit_wall", 1}, LengthCase{"win", 1},
                                           LengthCase{"win", 0}),
                         [](const auto& info) {
                             // GoogleTest needs unique case names, and "win" appears twice, so the
                             // case with time scale 0 gets a suffix.
                             return std::string(info.param.clip) + (info.param.timeScale == 0 ? "_paused" : "");
                         });

TEST_F(AudioSourceTest, LoopKeepsPlayingUntilStopped) {
    m_source->SetLoop(true);
    m_source->Play();
    RunUntil(5 * m_source->clip()->length());
    EXPECT_TRUE(m_source->isPlaying());
    EXPECT_TRUE(AudioBackend::Recorded().back().loop);
    m_source->Stop();
    EXPECT_FALSE(m_source->isPlaying());
}

// The first Play alone would be over at length, so a sound 0.05 s later can only be the restarted
// one. RunUntil may overshoot the restart point by up to one frame (about 0.017 s), which the
// final 0.02 s margin covers.
TEST_F(AudioSourceTest, PlayAgainRestartsTheClip) {
    const double length = m_source->clip()->length();
    m_source->Play();
    RunUntil(length / 2);
    m_source->Play();
    RunUntil(length + 0.05);
    EXPECT_TRUE(m_source->isPlaying()) << "the second Play runs its full length";
    RunUntil(length / 2 + length + 0.02);
    EXPECT_FALSE(m_source->isPlaying());
}

// A failed load gives a null clip, which both calls must accept: the source warns under its
// object's name and no event is recorded.
TEST_F(AudioSourceTest, MissingClipPlaysNothing) {
    m_source->SetClip(AudioClip::Load("no_such_clip"));
    m_source->Play();
    m_source->PlayOneShot(AudioClip::Load("no_such_too"));
    EXPECT_TRUE(engine::Log::Contains("\"no_such_clip\" not found", engine::LogLevel::Error));
    EXPECT_TRUE(engine::Log::Contains("\"no_such_too\" not found", engine::LogLevel::Error));
    EXPECT_TRUE(engine::Log::Contains("Speaker", engine::LogLevel::Warning));
    EXPECT_FALSE(m_source->isPlaying());
    EXPECT_TRUE(AudioBackend::Recorded().empty());
}

TEST_F(AudioSourceTest, PlaysOnAwakeEachTimeItIsEnabledAndFallsSilentWhenDeactivated) {
    engine::GameObject* music = engine::CreateGameObject("Music");
    // Kept inactive while the clip and loop are set, so that enabling it is what starts the sound.
    music->SetActive(false);
    auto* source = music->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Load("music_loop"));
    source->SetLoop(true);
    EXPECT_TRUE(AudioBackend::Recorded().empty());

    music->SetActive(true);
    ASSERT_EQ(AudioBackend::Recorded().size(), 1u);
    EXPECT_TRUE(source->isPlaying());
    music->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();  // a disabled source cannot play
    EXPECT_FALSE(source->isPlaying());
    music->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    // Two events for two activations: neither the deactivation nor the refused Play was recorded.
    EXPECT_EQ(AudioBackend::Recorded().size(), 2u);

    source->SetPlayOnAwake(false);
    music->SetActive(false);
    music->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourceFallsSilent) {
    // Looping rules out the clip simply having played out by the time the count is checked.
    m_source->SetLoop(true);
    m_source->Play();
    m_source->PlayOneShot(AudioClip::Load("win"));
    ASSERT_EQ(engine::AudioSystem::Backend().playingCount(), 2);
    engine::Destroy(&m_source->gameObject());
    // Destruction is carried out during the frame, not inside Destroy, so the count is read after
    // one has run.
    m_world.Frame();
    EXPECT_EQ(engine::AudioSystem::Backend().playingCount(), 0);
}

} // namespace
