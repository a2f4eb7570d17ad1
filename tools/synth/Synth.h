// Renders recipes into 16-bit samples and writes the game's whole set of clips into a folder.
#pragma once

#include "tools/synth/Recipe.h"

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

/// The sound synthesiser: no audio library, only arithmetic, so the same recipe gives the same bytes.
class Synth {
public:
    /// Samples per second of every clip written.
    static constexpr int kSampleRate = 44100;

    /// Seconds of the window over which short-term loudness is measured.
    static constexpr double kLoudnessWindow = 0.05;

    /// Mixes the recipe's layers at their own gains, before any fade or normalising. A looping recipe's tails
    /// wrap to the start, so the mix equals what the loop sounds like once it has come round.
    static std::vector<double> Mix(const Recipe& recipe);

    /// Mixes the recipe's layers and normalises the loudest sample to the recipe's peak level, then turns the
    /// clip down further if its loudness (see Loudness) would pass the ceiling in dBFS.
    static std::vector<std::int16_t> Render(const Recipe& recipe, double loudnessCeilingDb = 0.0);

    /// Short-term loudness: the highest RMS level over any 50 ms stretch, in dB relative to full scale.
    static double Loudness(const std::vector<double>& samples, double fullScale);

    /// How WriteAll stores the clips.
    enum class Format {
        Wav,  ///< "<name>.wav", 16-bit PCM: the masters the synthesiser's tests read sample by sample
        Ogg,  ///< "<name>.ogg", Ogg Vorbis: what the game ships and plays
    };

    /// Writes every recipe of the catalogue into the folder (made if missing) in the format, then
    /// "manifest.txt" listing each name and length. Effects are capped at the music's loudness, so none
    /// stands out above the music by surprise. False, with the reason in error, on the first failure.
    static bool WriteAll(const std::string& folder, std::string& error, Format format = Format::Wav);
};

} // namespace synth
