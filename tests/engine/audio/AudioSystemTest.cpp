// Choosing the audio back end: recording when headless or without a device, SDL2_mixer when a device opens.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/object/Objects.h"
#include "tests/engine/prefs/ScopedEnv.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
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

// Everything written on the standard error stream while `run` runs.
template <class F>
std::string StandardErrorOf(F&& run) {
    std::fflush(stderr);
    FILE* capture = std::tmpfile();
    const int saved = dup(STDERR_FILENO);
    dup2(fileno(capture), STDERR_FILENO);
    run();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::string text;
    std::rewind(capture);
    for (int c; (c = std::fgetc(capture)) != EOF;) text += static_cast<char>(c);
    std::fclose(capture);
    return text;
}

// ALSA with no usable device (a configuration that names none) prints its own errors unless the probe
// keeps it quiet; the game's one warning says all there is to say.
TEST(AudioSystem, ANoisyDriverWithoutADeviceShowsOnlyOurWarning) {
    const std::string config = std::string(TREZMO_BINARY_DIR) + "/no-sound-card.conf";
    std::FILE* f = std::fopen(config.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    trezmo_test::ScopedEnv alsaConfig("ALSA_CONFIG_PATH", config);
    AudioDriver driver("alsa");
    engine::Log::ClearCaptured();
    bool headless = false;
    const std::string printed = StandardErrorOf([&] {
        engine::World world({.headless = false, .seed = 1});
        headless = engine::AudioSystem::Backend().headless();
    });
    std::remove(config.c_str());
    EXPECT_TRUE(headless);
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
    EXPECT_TRUE(engine::Log::Contains("Audio device cannot be opened", engine::LogLevel::Warning));
}

} // namespace
