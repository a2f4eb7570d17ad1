// The recipe of the gentle background music loop.
#pragma once

#include "tools/synth/Recipe.h"

namespace synth {

/// A calm 16-bar loop in A minor at 90 beats a minute (42.7 s): pads, bass, arpeggio, a soft shaker, and a
/// melody in its second half. Every note's tail wraps round, so the end joins the start without a seam.
class MusicLoop {
public:
    /// Beats per minute.
    static constexpr double kTempo = 90.0;
    /// Length of the loop in beats (16 bars of 4).
    static constexpr int kBeats = 64;

    /// The loop's recipe, "music_loop".
    static Recipe Compose();
};

} // namespace synth
