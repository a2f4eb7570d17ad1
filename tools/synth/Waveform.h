// The oscillator shapes a sound layer can use.
#pragma once

namespace synth {

/// Shape of an oscillator's wave.
enum class Waveform { Sine, Square, Triangle, Saw, Noise };

} // namespace synth
