// Writes mono Ogg Vorbis files: the compressed form in which the game ships its clips.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

/// Encoder of 16-bit mono samples to Ogg Vorbis through libvorbisenc. The stream's serial number is fixed,
/// so the same samples give the same bytes on every build.
class OggWriter {
public:
    /// Variable-bit-rate quality (-0.1 to 1): 0.3 keeps the effects' attacks and the music clean at
    /// about a tenth of the PCM size.
    static constexpr float kQuality = 0.3f;

    /// Writes the samples to the path; false (with the reason in error) when encoding or writing fails.
    static bool Write(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate,
                      std::string& error);
};

} // namespace synth
