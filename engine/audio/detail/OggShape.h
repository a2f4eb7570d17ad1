// OggShape: the length, rate and channels of an Ogg Vorbis clip, read from its headers through libvorbisfile.
#pragma once

#include <optional>
#include <string>

namespace engine {

/// What a clip's headers say about its samples.
struct ClipShape {
    int frames = 0;     ///< sample frames (one sample per channel each)
    int frequency = 0;  ///< frames per second
    int channels = 0;   ///< channels
};

/// Reads the shape of the Ogg Vorbis file at `path`; the reason when it is no such file.
std::optional<std::string> ReadOggShape(const std::string& path, ClipShape& shape);

} // namespace engine
