// The recipe of one clip: its file name, length, peak level and layers.
#pragma once

#include "tools/synth/Voice.h"

#include <string>
#include <vector>

namespace synth {

/// Everything needed to render one clip, the same bytes on every run.
struct Recipe {
    std::string name;           ///< file name without ".wav", e.g. "hit_wall"
    double seconds = 0.0;       ///< length of the clip
    double peakDb = -3.0;       ///< level of the loudest sample after normalising, in dBFS
    bool loop = false;          ///< notes ringing past the end wrap to the start, so the clip repeats without a seam
    std::vector<Voice> voices;  ///< the layers, mixed together

    /// Number of samples the clip holds at the sample rate.
    int SampleCount(int sampleRate) const;
};

} // namespace synth
