// Loudness over a note's life: a linear attack, an exponential fall to a sustain level, a linear release.
#include "tools/synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

double HeldLevel(const Envelope& e, double t) {
    if (t < e.attack) {
        return t / e.attack;
    }
    if (e.decay <= 0.0) {
        return e.sustain;
    }
    return e.sustain + (1.0 - e.sustain) * std::exp(-(t - e.attack) / e.decay);
}

} // namespace

double Envelope::Level(double t, double gate) const {
    if (t < 0.0) {
        return 0.0;
    }
    if (t < gate) {
        return HeldLevel(*this, t);
    }
    if (release <= 0.0 || t >= gate + release) {
        return 0.0;
    }
    // The release starts from wherever the held level was, so letting go mid-attack does not jump.
    return HeldLevel(*this, gate) * (1.0 - (t - gate) / release);
}

double Envelope::Span(double gate) const { return gate + std::max(release, 0.0); }

} // namespace synth
