// A one-pole filter: the gentlest low-pass or high-pass, enough to soften or thin a layer.
#include "tools/synth/OnePole.h"

#include <cmath>
#include <numbers>

namespace synth {

OnePole::OnePole(double sampleRate) : m_sampleRate(sampleRate) {}

double OnePole::LowPass(double input, double cutoff) {
    const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / m_sampleRate);
    m_state += a * (input - m_state);
    return m_state;
}

double OnePole::HighPass(double input, double cutoff) { return input - LowPass(input, cutoff); }

} // namespace synth
