// The recipe of the shoot-'em-up's driving music loop.
#pragma once

#include "tools/synth/Recipe.h"

namespace synth {

/// A 16-bar loop in E minor at 124 beats a minute (31 s): a pulsing bass in eighths, a plucked arpeggio, a kick
/// and hat, and a lead in the second half. Tails wrap round, so it repeats without a seam.
class ShooterMusic {
public:
    /// Beats per minute.
    static constexpr double kTempo = 124.0;
    /// Length in beats (16 bars of 4).
    static constexpr int kBeats = 64;

    /// The loop's recipe, "shooter_music".
    static Recipe Compose();
};

} // namespace synth
