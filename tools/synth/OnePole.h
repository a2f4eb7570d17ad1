// A one-pole filter: the gentlest low-pass or high-pass, enough to soften or thin a layer.
#pragma once

namespace synth {

/// A one-pole low-pass whose cutoff may move every sample; the high-pass is the input minus the low-pass.
class OnePole {
public:
    /// Makes a filter for the sample rate, at rest.
    explicit OnePole(double sampleRate);

    /// Filters one sample through the low-pass at the cutoff in Hz.
    double LowPass(double input, double cutoff);
    /// Filters one sample through the high-pass at the cutoff in Hz.
    double HighPass(double input, double cutoff);

private:
    double m_sampleRate;
    double m_state = 0.0;
};

} // namespace synth
