// Writes mono 16-bit PCM WAV files.
#include "tools/synth/WavWriter.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace synth {

namespace {

// WAV is little-endian whatever the machine is, so every field is written byte by byte.
void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

void Put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

} // namespace

bool WavWriter::Write(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate,
                      std::string& error) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    Put32(bytes, 36 + dataBytes);
    bytes += "WAVE";
    bytes += "fmt ";
    Put32(bytes, 16);
    Put16(bytes, 1);  // PCM
    Put16(bytes, 1);  // mono
    Put32(bytes, static_cast<std::uint32_t>(sampleRate));
    Put32(bytes, static_cast<std::uint32_t>(sampleRate) * 2);  // byte rate
    Put16(bytes, 2);                                            // block align
    Put16(bytes, 16);                                           // bits per sample
    bytes += "data";
    Put32(bytes, dataBytes);
    for (std::int16_t s : samples) {
        Put16(bytes, static_cast<std::uint16_t>(s));
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace synth
