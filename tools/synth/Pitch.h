// Note numbers to frequencies, so recipes can be written as music (69 is A4 = 440 Hz).
#pragma once

#include <cmath>

namespace synth {

/// Frequency in Hz of an equal-tempered note number (60 = C4, 69 = A4).
inline double NoteHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

} // namespace synth
