// The clips the build synthesised: valid WAV files of the recipes' lengths and levels, and a seamless music loop.
#include "tools/synth/Catalogue.h"
#include "tools/synth/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// The PCM masters the build writes beside the game's compressed clips: these checks read samples exactly.
const std::string kSoundDir = TREZMO_SOUND_MASTERS_DIR;

std::string ReadBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::uint32_t U32(const std::string& b, std::size_t at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
           static_cast<std::uint8_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

std::uint16_t U16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// A clip as written, read independently of the engine's own loader.
struct Wav {
    std::string bytes;
    std::vector<int> samples;
};

Wav ReadClip(const std::string& name) {
    Wav w{ReadBytes(kSoundDir + "/" + name + ".wav"), {}};
    for (std::size_t i = 44; i + 1 < w.bytes.size(); i += 2) {
        w.samples.push_back(static_cast<std::int16_t>(U16(w.bytes, i)));
    }
    return w;
}

int Peak(const std::vector<int>& s) {
    int peak = 0;
    for (int x : s) peak = std::max(peak, std::abs(x));
    return peak;
}

double Db(double amplitude) { return 20.0 * std::log10(amplitude / 32767.0); }

// Highest RMS over any 50 ms stretch, in dBFS.
double ShortTermLoudness(const std::vector<int>& s) {
    const std::size_t window = std::min<std::size_t>(s.size(), 2205);
    double loudest = 0.0;
    for (std::size_t start = 0; start + window <= s.size(); start += 50) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + window; ++i) sum += double(s[i]) * s[i];
        loudest = std::max(loudest, sum / window);
    }
    return Db(std::sqrt(loudest));
}

class BuiltClip : public ::testing::TestWithParam<synth::Recipe> {};

TEST_P(BuiltClip, IsMono16BitPcmOfTheRecipesLength) {
    const synth::Recipe& r = GetParam();
    const Wav w = ReadClip(r.name);
    ASSERT_GE(w.bytes.size(), 44u) << r.name << " is missing or truncated in " << kSoundDir;
    const std::string& b = w.bytes;
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(U32(b, 4), b.size() - 8);
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(U32(b, 16), 16u);
    EXPECT_EQ(U16(b, 20), 1);       // PCM
    EXPECT_EQ(U16(b, 22), 1);       // mono
    EXPECT_EQ(U32(b, 24), 44100u);  // sample rate
    EXPECT_EQ(U32(b, 28), 88200u);  // byte rate
    EXPECT_EQ(U16(b, 32), 2);       // block align
    EXPECT_EQ(U16(b, 34), 16);      // bits per sample
    EXPECT_EQ(b.substr(36, 4), "data");
    EXPECT_EQ(U32(b, 40), b.size() - 44);
    EXPECT_EQ(static_cast<long>(w.samples.size()), std::lround(r.seconds * 44100));
}

TEST_P(BuiltClip, PeaksAtItsLevelWithinTheLimit) {
    const synth::Recipe& r = GetParam();
    const double peak = Db(Peak(ReadClip(r.name).samples));
    if (r.loop) {
        EXPECT_NEAR(peak, -6.0, 0.5) << r.name;
    } else {
        EXPECT_LE(peak, -3.0) << r.name;
        EXPECT_GE(peak, -20.0) << r.name << " is nearly silent";
    }
}

INSTANTIATE_TEST_SUITE_P(Synth, BuiltClip, ::testing::ValuesIn(synth::Catalogue::All()),
                         [](const auto& info) { return info.param.name; });

synth::Recipe MusicRecipe() {
    for (const synth::Recipe& r : synth::Catalogue::All())
        if (r.loop) return r;
    return {};
}

TEST(BuiltEffects, StartWithAClearAttackAndEndInSilence) {
    for (const synth::Recipe& r : synth::Catalogue::All()) {
        if (r.loop) continue;
        const std::vector<int> s = ReadClip(r.name).samples;
        ASSERT_FALSE(s.empty()) << r.name;
        const int peak = Peak(s);
        const auto loud = std::find_if(s.begin(), s.end(), [&](int x) { return std::abs(x) * 4 >= peak; });
        EXPECT_LE(loud - s.begin(), 44100 * 15 / 1000) << r.name << " takes over 15 ms to reach a quarter of its peak";
        EXPECT_LE(std::abs(s.front()), 328) << r.name << " starts on a click";
        EXPECT_LE(std::abs(s.back()), 328) << r.name << " ends on a click";
    }
}

TEST(BuiltEffects, NoneIsLouderThanTheMusic) {
    const double music = ShortTermLoudness(ReadClip(MusicRecipe().name).samples);
    for (const synth::Recipe& r : synth::Catalogue::All()) {
        if (r.loop) continue;
        EXPECT_LE(ShortTermLoudness(ReadClip(r.name).samples), music + 0.1) << r.name;
    }
}

TEST(BuiltMusic, LoopsWithoutASeam) {
    const synth::Recipe music = MusicRecipe();
    const std::vector<int> s = ReadClip(music.name).samples;
    ASSERT_GE(s.size(), 30u * 44100);
    ASSERT_LE(s.size(), 60u * 44100);

    // The step from the last sample back to the first is an ordinary step of the waveform, not a jump.
    std::vector<int> steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const int ordinaryStep = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(s.front() - s.back()), ordinaryStep);

    // Nor does it dip there: notes ring on over the join, so the loop does not open on silence (2 ms each side).
    double head = 0.0;
    double tail = 0.0;
    for (std::size_t i = 0; i < 88; ++i) {
        head += std::abs(s[i]);
        tail += std::abs(s[s.size() - 1 - i]);
    }
    EXPECT_GE(head, tail / 2);
}

TEST(Synth, ALoopSoundsLikeItsOwnContinuation) {
    // Notes ringing past the end (the chord's release, the late pluck) must sound at the start of the loop.
    using synth::Voice;
    synth::Recipe loop{"fixture", 0.5, -6.0, true,
                       {Voice{.gate = 0.3, .frequency = 220, .envelope = {.attack = 0.05, .decay = 0.2, .sustain = 0.5, .release = 0.3}},
                        Voice{.wave = synth::Waveform::Triangle, .start = 0.35, .gate = 0.05, .frequency = 660,
                              .envelope = {.decay = 0.1, .release = 0.3}}}};
    // The same notes played twice in a row, without wrapping: its second half is the loop coming round.
    synth::Recipe twice = loop;
    twice.seconds = 1.0;
    twice.loop = false;
    for (Voice v : loop.voices) {
        v.start += 0.5;
        twice.voices.push_back(v);
    }
    const std::vector<double> once = synth::Synth::Mix(loop);
    const std::vector<double> played = synth::Synth::Mix(twice);
    ASSERT_EQ(played.size(), 2 * once.size());
    for (std::size_t i = 0; i < once.size(); ++i) {
        ASSERT_NEAR(once[i], played[once.size() + i], 1e-9) << "sample " << i;
    }
}

TEST(Synth, WritesTheSameBytesOnEveryRun) {
    const std::string folder = ::testing::TempDir() + "synth_again_" + std::to_string(::getpid());
    std::string error;
    ASSERT_TRUE(synth::Synth::WriteAll(folder, error)) << error;
    for (const synth::Recipe& r : synth::Catalogue::All()) {
        EXPECT_TRUE(ReadBytes(folder + "/" + r.name + ".wav") == ReadClip(r.name).bytes) << r.name << " differs";
    }
    std::filesystem::remove_all(folder);
}

TEST(Synth, ReportsAFolderItCannotMake) {
    const std::string file = ::testing::TempDir() + "synth_not_a_folder_" + std::to_string(::getpid());
    std::ofstream(file) << "x";
    std::string error;
    EXPECT_FALSE(synth::Synth::WriteAll(file + "/sounds", error));
    EXPECT_NE(error.find(file + "/sounds"), std::string::npos) << error;
    std::filesystem::remove(file);
}

} // namespace
