// A phase-accumulating oscillator with band-limited edges for square and saw, and seeded noise.
#pragma once

#include "tools/synth/Waveform.h"

#include <cstdint>

namespace synth {

/// One oscillator. The frequency may change every sample (sweeps, vibrato) without a click.
class Oscillator {
public:
    /// Makes an oscillator of the shape; the seed fixes the noise sequence so every run writes the same bytes.
    Oscillator(Waveform wave, double sampleRate, std::uint32_t seed);

    /// Returns the next sample in [-1, 1] at the frequency in Hz and advances the phase.
    double Next(double frequency);

private:
    double NextNoise();

    Waveform m_wave;
    double m_sampleRate;
    double m_phase = 0.0;
    std::uint32_t m_noiseState;
};

} // namespace synth
