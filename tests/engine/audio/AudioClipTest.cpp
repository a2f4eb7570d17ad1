// Loading clips by name: the synthesised clips with their lengths, and missing or broken files reported by name.
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "tools/synth/Catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// ctest runs every case as its own process, side by side: each gets a folder of its own.
std::filesystem::path ScratchDir(const std::string& name) {
    return std::filesystem::path(::testing::TempDir()) / (name + "_" + std::to_string(::getpid()));
}

using engine::AudioClip;
using engine::Log;
using engine::LogLevel;

TEST(AudioClip, LoadsEverySynthesisedClipWithItsLength) {
    for (const synth::Recipe& r : synth::Catalogue::All()) {
        const engine::AudioClipPtr clip = AudioClip::Load(r.name);
        ASSERT_TRUE(clip) << r.name;
        EXPECT_EQ(clip->name(), r.name);
        EXPECT_EQ(clip->path(), AudioClip::folder() + "/" + r.name + ".ogg") << "the game's clips ship compressed";
        EXPECT_NEAR(clip->length(), r.seconds, 1.0 / 44100) << r.name;
        EXPECT_EQ(clip->frequency(), 44100);
        EXPECT_EQ(clip->channels(), 1);
    }
    EXPECT_EQ(AudioClip::Load("hit_wall.wav"), AudioClip::Load("hit_wall")) << "a clip is loaded once and shared";
}

TEST(AudioClip, MissingClipIsAnErrorNamingIt) {
    Log::ClearCaptured();
    EXPECT_EQ(AudioClip::Load("no_such_clip"), nullptr);
    EXPECT_TRUE(Log::Contains("\"no_such_clip\" not found", LogLevel::Error));
}

// A folder of small hand-made files, each broken in one way.
class BrokenClip : public ::testing::TestWithParam<std::pair<std::string, std::string>> {
protected:
    void SetUp() override {
        m_previous = AudioClip::folder();
        AudioClip::SetFolder(m_dir.string());
        std::filesystem::create_directories(m_dir);
        Log::ClearCaptured();
    }
    void TearDown() override {
        AudioClip::SetFolder(m_previous);
        std::filesystem::remove_all(m_dir);
    }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(m_dir / (name + ".wav"), std::ios::binary) << bytes;
    }
    std::filesystem::path m_dir = ScratchDir("broken_clips");
    std::string m_previous;
};

std::string Le32(unsigned v) { return {char(v & 255), char(v >> 8 & 255), char(v >> 16 & 255), char(v >> 24)}; }

// The header of a mono 44.1 kHz file in the given format and sample size, followed by its data chunk's header.
std::string Header(int format, int bits, unsigned dataBytes) {
    std::string fmt = "fmt " + Le32(16) + std::string{char(format), 0, 1, 0} + Le32(44100) + Le32(88200) +
                      std::string{2, 0, char(bits), 0};
    return "RIFF" + Le32(36 + dataBytes) + "WAVE" + fmt + "data" + Le32(dataBytes);
}

TEST_P(BrokenClip, IsAnErrorWithTheReason) {
    const auto& [bytes, reason] = GetParam();
    Write("broken", bytes);
    EXPECT_EQ(AudioClip::Load("broken"), nullptr);
    EXPECT_TRUE(Log::Contains("\"broken\" cannot be read", LogLevel::Error));
    EXPECT_TRUE(Log::Contains(reason, LogLevel::Error)) << "expected the reason: " << reason;
}

INSTANTIATE_TEST_SUITE_P(
    AudioClip, BrokenClip,
    ::testing::Values(std::pair{std::string("OggS not a wave at all"), std::string("not a RIFF/WAVE file")},
                      std::pair{Header(3, 32, 8) + std::string(8, '\0'), std::string("not PCM (format 3)")},
                      std::pair{Header(1, 16, 1000) + std::string(10, '\0'), std::string("runs past the end")},
                      std::pair{Header(1, 24, 6) + std::string(6, '\0'), std::string("24-bit samples")},
                      std::pair{std::string("RIFF") + Le32(4) + "WAVE", std::string("no format chunk")}));

// A compressed clip that is not Ogg Vorbis is refused like a broken WAV, not handed to the mixer.
TEST(AudioClip, ABrokenOggClipIsAnErrorWithTheReason) {
    const std::filesystem::path dir = ScratchDir("broken_ogg");
    std::filesystem::create_directories(dir);
    const std::string previous = AudioClip::folder();
    AudioClip::SetFolder(dir.string());
    std::ofstream(dir / "noise.ogg", std::ios::binary) << "OggS" << std::string(200, '\x5a');
    Log::ClearCaptured();
    EXPECT_EQ(AudioClip::Load("noise.ogg"), nullptr);
    AudioClip::SetFolder(previous);
    std::filesystem::remove_all(dir);
    EXPECT_TRUE(Log::Contains("\"noise\" cannot be read from", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("Ogg", LogLevel::Error));
}

TEST(AudioClip, SkipsChunksItDoesNotNeed) {
    const std::filesystem::path dir = ScratchDir("listed_clip");
    std::filesystem::create_directories(dir);
    const std::string previous = AudioClip::folder();
    AudioClip::SetFolder(dir.string());
    // A LIST chunk of odd length (padded) before the data: what editors write when they add a title.
    std::string h = Header(1, 16, 8);
    const std::string list = "LIST" + Le32(5) + "INFOx" + std::string(1, '\0');
    h.insert(36, list);
    std::ofstream(dir / "titled.wav", std::ios::binary) << h << std::string(8, '\0');
    const engine::AudioClipPtr clip = AudioClip::Load("titled");
    AudioClip::SetFolder(previous);
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 4);
}

} // namespace
