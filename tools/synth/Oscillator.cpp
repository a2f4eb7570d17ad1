// A phase-accumulating oscillator with band-limited edges for square and saw, and seeded noise.
#include "tools/synth/Oscillator.h"

#include <cmath>
#include <numbers>

namespace synth {

namespace {

// Polynomial correction around a jump of the wave: rounds off the edge that would otherwise alias into hiss.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

Oscillator::Oscillator(Waveform wave, double sampleRate, std::uint32_t seed)
    : m_wave(wave), m_sampleRate(sampleRate), m_noiseState(seed == 0 ? 0x9E3779B9u : seed) {}

double Oscillator::NextNoise() {
    // xorshift32: tiny, fast and the same on every machine.
    m_noiseState ^= m_noiseState << 13;
    m_noiseState ^= m_noiseState >> 17;
    m_noiseState ^= m_noiseState << 5;
    return static_cast<double>(m_noiseState) / 2147483647.5 - 1.0;
}

double Oscillator::Next(double frequency) {
    if (m_wave == Waveform::Noise) {
        return NextNoise();
    }
    const double dt = std::fmin(frequency / m_sampleRate, 0.5);
    const double p = m_phase;
    double out = 0.0;
    switch (m_wave) {
    case Waveform::Sine:
        out = std::sin(2.0 * std::numbers::pi * p);
        break;
    case Waveform::Square:
        out = (p < 0.5 ? 1.0 : -1.0) + PolyBlep(p, dt) - PolyBlep(std::fmod(p + 0.5, 1.0), dt);
        break;
    case Waveform::Triangle:
        // Starts at zero and rises, like the sine, so a layer never opens on a step.
        out = p < 0.25 ? 4.0 * p : (p < 0.75 ? 2.0 - 4.0 * p : 4.0 * p - 4.0);
        break;
    case Waveform::Saw:
        out = 2.0 * std::fmod(p + 0.5, 1.0) - 1.0 - PolyBlep(std::fmod(p + 0.5, 1.0), dt);
        break;
    case Waveform::Noise:
        break;
    }
    m_phase += dt;
    if (m_phase >= 1.0) {
        m_phase -= 1.0;
    }
    return out;
}

} // namespace synth
