// The recipe of one clip: its file name, length, peak level and layers.
#include "tools/synth/Recipe.h"

#include <cmath>

namespace synth {

int Recipe::SampleCount(int sampleRate) const { return static_cast<int>(std::lround(seconds * sampleRate)); }

} // namespace synth
