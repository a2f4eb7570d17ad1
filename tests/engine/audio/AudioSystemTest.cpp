// Choosing the audio back end: recording when headless or without a device, SDL2_mixer when a device opens.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/object/Objects.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets SDL's audio driver for one test and puts the old value back.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) m_old = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (m_old) setenv("SDL_AUDIODRIVER", m_old->c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::optional<std::string> m_old;
};

TEST(AudioSystem, HeadlessWorldRecordsWithoutADevice) {
    engine::World world({.headless = true});
    EXPECT_TRUE(engine::AudioSystem::Backend().headless());
}

TEST(AudioSystem, WindowedWorldPlaysOnTheMixer) {
    AudioDriver driver("dummy");  // SDL's silent device: a real mixer with nothing to hear
    engine::Log::ClearCaptured();
    engine::World world({.headless = false, .seed = 1});
    ASSERT_FALSE(engine::AudioSystem::Backend().headless());

    auto* source = engine::CreateGameObject("Speaker")->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Load("music_loop"));
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(engine::AudioClip::Load("coin"));
    EXPECT_TRUE(source->isPlaying());
    source->SetMute(true);
    EXPECT_TRUE(source->isPlaying()) << "a muted sound keeps playing";
    EXPECT_EQ(engine::AudioSystem::Backend().playingCount(), 2);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(engine::AudioSystem::Backend().playingCount(), 0);
    EXPECT_EQ(engine::AudioBackend::Recorded().size(), 3u);
    EXPECT_FALSE(engine::Log::Contains("Audio device", engine::LogLevel::Warning));
}

TEST(AudioSystem, DeviceThatCannotOpenFallsBackToRecordingWithAWarning) {
    AudioDriver driver("no_such_driver");
    engine::Log::ClearCaptured();
    engine::World world({.headless = false, .seed = 1});
    EXPECT_TRUE(engine::AudioSystem::Backend().headless());
    EXPECT_TRUE(engine::Log::Contains("Audio device cannot be opened", engine::LogLevel::Warning));

    auto* source = engine::CreateGameObject("Speaker")->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Load("click"));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(engine::AudioBackend::Recorded().size(), 1u);
}

} // namespace
