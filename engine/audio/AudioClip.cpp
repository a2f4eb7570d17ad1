// AudioClip: a sound loaded by name from the built sounds folder, with its length.
#include "engine/audio/AudioClip.h"

#include "engine/audio/detail/OggShape.h"
#include "engine/base/DataPaths.h"
#include "engine/base/Log.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <unordered_map>

namespace engine {

namespace {

// The default folder is asked for once, on first use; after that the string changes only through
// SetFolder.
std::string& Folder() {
    static std::string folder = DataPaths::Sounds();
    return folder;
}

std::unordered_map<std::string, AudioClipPtr>& Cache() {
    static std::unordered_map<std::string, AudioClipPtr> cache;
    return cache;
}

// Reads four bytes, lowest first: 44 AC 00 00 in hex gives 0xAC44, which is 44100. Each char goes
// through uint8_t first, since a signed char of 0x80 or more would otherwise spread its sign over
// the higher bits. The caller must make sure that at + 4 lies within the string.
std::uint32_t U32(const std::string& b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at])) |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

std::uint16_t U16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

struct WavShape {
    int frames = 0;
    int frequency = 0;
    int channels = 0;
};

// Walks the RIFF chunks (skipping any it does not need, such as LIST) and checks that the data is PCM the mixer
// can play. Returns the reason when the file is not such a clip.
std::optional<std::string> ReadShape(const std::string& b, WavShape& shape) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        return "not a RIFF/WAVE file";
    }
    int bits = 0;
    bool haveFormat = false;
    // Chunks start after the 12-byte RIFF header. The condition guarantees that the 8 bytes of id
    // and size can be read.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const std::size_t size = U32(b, at + 4);
        const std::size_t body = at + 8;
        // Compared by subtraction, which cannot wrap because the loop condition keeps body within
        // the file; a huge size in a damaged header is caught here.
        if (size > b.size() - body) {
            return "chunk \"" + id + "\" runs past the end of the file";
        }
        if (id == "fmt ") {
            // The fields read below end with the bit depth at bytes 14 and 15, so 16 bytes are the
            // least that keeps these reads inside the chunk.
            if (size < 16) return "format chunk too short";
            if (U16(b, body) != 1) return "not PCM (format " + std::to_string(U16(b, body)) + ")";
            shape.channels = U16(b, body + 2);
            shape.frequency = static_cast<int>(U32(b, body + 4));
            bits = U16(b, body + 14);
            if (shape.channels < 1 || shape.frequency <= 0) return "no channels or no sample rate";
            if (bits != 8 && bits != 16) return std::to_string(bits) + "-bit samples (8 or 16 expected)";
            haveFormat = true;
        } else if (id == "data") {
            // The frame count below divides by channels and sample size, which are known, and
            // checked to be non-zero, only after the format chunk.
            if (!haveFormat) return "data before the format chunk";
            // For 16-bit stereo a frame takes 2 * 2 = 4 bytes, so 176400 bytes are 44100 frames.
            // An incomplete last frame is not counted.
            shape.frames = static_cast<int>(size / (static_cast<std::size_t>(shape.channels) * (bits / 8)));
            return std::nullopt;
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return haveFormat ? "no data chunk" : "no format chunk";
}

} // namespace

const std::string& AudioClip::folder() { return Folder(); }

void AudioClip::SetFolder(const std::string& folder) {
    Folder() = folder;
    // The cache is keyed by name alone, so a clip from the old folder would otherwise be returned
    // for the new one. Sources that hold an old clip keep it alive through their pointer.
    Cache().clear();
}

AudioClipPtr AudioClip::Load(const std::string& requested) {
    std::string name = requested;
    // The endings are tried in this order, each once: "a.ogg.wav" becomes "a", but "a.wav.ogg"
    // becomes "a.wav". A name that is nothing but ".wav" stays as it is.
    for (const char* suffix : {".wav", ".ogg"})
        if (name.size() > 4 && name.compare(name.size() - 4, 4, suffix) == 0) name.resize(name.size() - 4);
    // Only successful loads are cached, so a missing or unreadable clip is looked for, and logged,
    // again at each call.
    if (auto found = Cache().find(name); found != Cache().end()) {
        return found->second;
    }
    // The game ships its clips compressed; a PCM file of the name serves where there is none.
    const std::string ogg = Folder() + "/" + name + ".ogg";
    std::error_code ec;
    // Once the .ogg file exists it decides the result: if it can't be read the load fails, without
    // trying the .wav. With the error code, a failed check does not throw and counts as no file.
    if (std::filesystem::exists(ogg, ec)) {
        ClipShape shape;
        if (auto why = ReadOggShape(ogg, shape)) {
            Log::Errorf("Audio clip \"{}\" cannot be read from {}: {}", name, ogg, *why);
            return nullptr;
        }
        // The constructor is private, which rules out make_shared; the pointer is built here from
        // new.
        AudioClipPtr clip(new AudioClip(name, ogg, shape.frames, shape.frequency, shape.channels));
        Cache().emplace(name, clip);
        return clip;
    }
    const std::string path = Folder() + "/" + name + ".wav";
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Errorf("Audio clip \"{}\" not found: no file {}", name, path);
        return nullptr;
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    WavShape shape;
    if (auto why = ReadShape(bytes, shape)) {
        Log::Errorf("Audio clip \"{}\" cannot be read from {}: {}", name, path, *why);
        return nullptr;
    }
    AudioClipPtr clip(new AudioClip(name, path, shape.frames, shape.frequency, shape.channels));
    Cache().emplace(name, clip);
    return clip;
}

} // namespace engine
