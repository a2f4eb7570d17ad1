// One layer of a sound: an oscillator with pitch sweep, vibrato, envelope and filters, placed in time.
#pragma once

#include "tools/synth/Envelope.h"
#include "tools/synth/Waveform.h"

namespace synth {

/// A note or noise burst of a clip. Frequencies in Hz, times in seconds from the clip's start.
struct Voice {
    Waveform wave = Waveform::Sine;
    double start = 0.0;          ///< when the note begins
    double gate = 0.1;           ///< how long it is held before its release
    double frequency = 440.0;    ///< pitch at the start (ignored by noise)
    double frequencyEnd = 0.0;   ///< pitch the sweep ends on; 0 keeps the pitch
    double sweep = 0.0;          ///< seconds the (exponential) sweep takes; 0 means over the whole gate
    double vibratoHz = 0.0;      ///< rate of a pitch wobble
    double vibratoCents = 0.0;   ///< depth of the wobble
    double lowPass = 0.0;        ///< low-pass cutoff at the start; 0 for none
    double lowPassEnd = 0.0;     ///< low-pass cutoff at the end of the sweep; 0 keeps it
    double highPass = 0.0;       ///< high-pass cutoff; 0 for none
    double gain = 1.0;           ///< loudness relative to the other layers
    Envelope envelope;

    /// Pitch in Hz at time t after the note starts (sweep only; vibrato is added by the renderer).
    double PitchAt(double t) const;
    /// Low-pass cutoff in Hz at time t after the note starts; 0 when the layer is unfiltered.
    double LowPassAt(double t) const;
};

} // namespace synth
