// Writes mono 16-bit PCM WAV files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

/// Writer of the plain RIFF/WAVE layout: a 16-byte "fmt " chunk (PCM, mono, 16 bit) and one "data" chunk.
class WavWriter {
public:
    /// Writes the samples to the path; false (with the reason in error) when the file cannot be written.
    static bool Write(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate,
                      std::string& error);
};

} // namespace synth
