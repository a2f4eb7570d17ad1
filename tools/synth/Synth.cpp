// Renders recipes into 16-bit samples and writes the game's whole set of clips into a folder.
#include "tools/synth/Synth.h"

#include "tools/synth/Catalogue.h"
#include "tools/synth/OnePole.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/OggWriter.h"
#include "tools/synth/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <system_error>

namespace synth {

namespace {

// Each layer's noise gets its own seed from the clip's name and the layer's place, so clips differ but repeat.
std::uint32_t Seed(const std::string& name, std::size_t layer) {
    // An FNV-1a hash of the name. The unsigned arithmetic wraps at 32 bits, which gives the same
    // value on each run.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h = (h ^ c) * 16777619u;
    }
    // Counting layers from one lets the first layer alter the hash too. The multiplier is odd, so
    // different layers of a clip get different seeds.
    return h ^ static_cast<std::uint32_t>((layer + 1) * 0x9E3779B9u);
}

// Adds one voice to the mix, sample by sample. The mix must not be empty, since a loop divides by
// its size, and the voice must not start before zero.
void MixVoice(const Voice& v, std::uint32_t seed, bool loop, std::vector<double>& mix) {
    const double sr = Synth::kSampleRate;
    const long n = static_cast<long>(mix.size());
    const long first = std::lround(v.start * sr);
    // Covers the envelope's whole span, so the voice sounds on after its gate.
    const long count = std::lround(v.envelope.Span(v.gate) * sr);
    Oscillator osc(v.wave, sr, seed);
    // Each filter remembers its last output, so low-pass and high-pass need one of their own.
    OnePole low(sr);
    OnePole high(sr);
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (loop) {
            at %= n;  // a tail ringing past the end sounds at the start, where the loop comes round to it
        } else if (at >= n) {
            // Later samples would lie past the end as well, so the voice can stop here.
            break;
        }
        // Time counts from the start of the note, as PitchAt, LowPassAt and Level expect.
        const double t = i / sr;
        double pitch = v.PitchAt(t);
        if (v.vibratoCents != 0.0) {
            // 1200 cents make an octave: a depth of 25 swings the pitch by a factor of up to
            // 2^(25/1200) = 1.0145 either way.
            pitch *= std::pow(2.0, v.vibratoCents / 1200.0 * std::sin(2.0 * std::numbers::pi * v.vibratoHz * t));
        }
        double x = osc.Next(pitch);
        const double cutoff = v.LowPassAt(t);
        // Zero means no filter. Passed on to LowPass, it would hold the output at zero and silence
        // the voice.
        if (cutoff > 0.0) {
            x = low.LowPass(x, cutoff);
        }
        if (v.highPass > 0.0) {
            x = high.HighPass(x, v.highPass);
        }
        mix[static_cast<std::size_t>(at)] += x * v.envelope.Level(t, v.gate) * v.gain;
    }
}

} // namespace

double Synth::Loudness(const std::vector<double>& samples, double fullScale) {
    // The window is 0.05 * 44100 = 2205 samples, or the whole clip when that is shorter.
    const std::size_t window = std::min<std::size_t>(samples.size(), std::lround(kLoudnessWindow * kSampleRate));
    if (window == 0 || fullScale <= 0.0) {
        // Minus infinity lies below any ceiling, so an empty clip is never turned down.
        return -std::numeric_limits<double>::infinity();
    }
    double sum = 0.0;
    for (std::size_t i = 0; i < window; ++i) {
        sum += samples[i] * samples[i];
    }
    double loudest = sum;
    for (std::size_t i = window; i < samples.size(); ++i) {
        // The window slides by one sample: the new square comes in and the oldest goes out, which
        // saves summing 2205 values at each step.
        sum += samples[i] * samples[i] - samples[i - window] * samples[i - window];
        loudest = std::max(loudest, sum);
    }
    // The mean square is compared with full scale squared, hence 10 and not 20: a steady half of
    // full scale gives 10 * log10(0.25) = -6 dB.
    return 10.0 * std::log10(std::max(loudest, 0.0) / static_cast<double>(window) / (fullScale * fullScale));
}

std::vector<double> Synth::Mix(const Recipe& recipe) {
    std::vector<double> mix(static_cast<std::size_t>(std::max(recipe.SampleCount(kSampleRate), 0)), 0.0);
    // Guards MixVoice against taking a remainder by zero.
    if (!mix.empty()) {
        for (std::size_t i = 0; i < recipe.voices.size(); ++i) {
            MixVoice(recipe.voices[i], Seed(recipe.name, i), recipe.loop, mix);
        }
    }
    return mix;
}

std::vector<std::int16_t> Synth::Render(const Recipe& recipe, double loudnessCeilingDb) {
    std::vector<double> mix = Mix(recipe);
    if (mix.empty()) {
        return {};
    }
    // A loop is left alone, because fading its end would make a dip at the seam.
    if (!recipe.loop) {
        // A short fade at the very end, so a clip cut off by its length never ends on a click.
        const std::size_t fade = std::min<std::size_t>(mix.size(), kSampleRate / 200);
        // Runs backwards from the last sample, which becomes zero, over 220 samples or about 5 ms.
        for (std::size_t i = 0; i < fade; ++i) {
            mix[mix.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
        }
    }
    double peak = 0.0;
    for (double x : mix) {
        peak = std::max(peak, std::fabs(x));
    }
    // For peakDb = -6 the loudest sample lands on 0.501 * 32767, about 16422. A silent mix gets
    // scale 0, which avoids dividing by zero.
    double scale = peak > 0.0 ? std::pow(10.0, recipe.peakDb / 20.0) * 32767.0 / peak : 0.0;
    if (scale > 0.0) {
        // 32767 / scale is the mix value that will become full scale, so the unscaled mix is
        // measured as it will sound.
        const double loudness = Loudness(mix, 32767.0 / scale);
        if (loudness > loudnessCeilingDb) {
            // The excess in dB becomes a factor: 6 dB over the ceiling halves the scale.
            scale *= std::pow(10.0, (loudnessCeilingDb - loudness) / 20.0);
        }
    }
    std::vector<std::int16_t> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // The clamp precedes the narrowing cast, so a peak level above 0 dB clips and does not
        // wrap round.
        out[i] = static_cast<std::int16_t>(std::clamp(std::lround(mix[i] * scale), -32767L, 32767L));
    }
    return out;
}

bool Synth::WriteAll(const std::string& folder, std::string& error, Format format) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot make " + folder + ": " + ec.message();
        return false;
    }
    const std::vector<Recipe> all = Catalogue::All();
    std::vector<std::vector<std::int16_t>> clips(all.size());
    // The music is rendered first: its loudest moment is the ceiling for every effect.
    double ceiling = 0.0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].loop) {
            clips[i] = Render(all[i]);
            // With several loops the quietest one sets the ceiling; with none it stays at 0 dB.
            ceiling = std::min(ceiling, Loudness(std::vector<double>(clips[i].begin(), clips[i].end()), 32767.0));
        }
    }
    std::string manifest;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i].loop) {
            clips[i] = Render(all[i], ceiling);
        }
        const bool written = format == Format::Ogg
                                 ? OggWriter::Write(folder + "/" + all[i].name + ".ogg", clips[i], kSampleRate, error)
                                 : WavWriter::Write(folder + "/" + all[i].name + ".wav", clips[i], kSampleRate, error);
        // Clips written before the failure stay in the folder, and the manifest is not touched.
        if (!written) return false;
        manifest += all[i].name + " " + std::to_string(all[i].seconds) + "\n";
    }
    std::ofstream file(folder + "/manifest.txt", std::ios::trunc);
    file << manifest;
    if (!file) {
        error = "cannot write " + folder + "/manifest.txt";
        return false;
    }
    return true;
}

} // namespace synth
