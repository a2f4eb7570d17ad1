// One layer of a sound: an oscillator with pitch sweep, vibrato, envelope and filters, placed in time.
#include "tools/synth/Voice.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// Exponential glide from a to b over the sweep time: equal musical steps in equal times.
double Glide(double a, double b, double t, double span) {
    if (b <= 0.0 || a <= 0.0 || span <= 0.0) {
        return a;
    }
    const double x = std::clamp(t / span, 0.0, 1.0);
    return a * std::pow(b / a, x);
}

} // namespace

double Voice::PitchAt(double t) const { return Glide(frequency, frequencyEnd, t, sweep > 0.0 ? sweep : gate); }

double Voice::LowPassAt(double t) const {
    if (lowPass <= 0.0) {
        return 0.0;
    }
    return Glide(lowPass, lowPassEnd, t, sweep > 0.0 ? sweep : gate);
}

} // namespace synth
