// Loudness over a note's life: a linear attack, an exponential fall to a sustain level, a linear release.
#pragma once

namespace synth {

/// The shape of a note's loudness. All times in seconds.
struct Envelope {
    double attack = 0.002;  ///< rise from silence to full level; short for a clear, percussive start
    double decay = 0.1;     ///< time constant of the fall from full level towards sustain
    double sustain = 0.0;   ///< level held while the note is held (0 for plucks and hits)
    double release = 0.02;  ///< fade to silence after the note is let go

    /// Level in [0, 1] at time t after the note starts, for a note held for gate seconds.
    double Level(double t, double gate) const;
    /// Seconds from the note's start until it is silent for good.
    double Span(double gate) const;
};

} // namespace synth
