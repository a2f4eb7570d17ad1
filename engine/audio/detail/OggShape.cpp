// OggShape: opening the stream with libvorbisfile, which knows the exact length from the last page's position.
#include "engine/audio/detail/OggShape.h"

#include <vorbis/vorbisfile.h>

#include <limits>

namespace engine {

// Fills shape only when channels, rate and length are all usable; otherwise shape is left alone
// and the reason is returned, so an empty result means success. The length is checked against the
// int range before it is narrowed.
std::optional<std::string> ReadOggShape(const std::string& path, ClipShape& shape) {
    OggVorbis_File file;
    const int rc = ov_fopen(path.c_str(), &file);
    if (rc != 0) return rc == OV_ENOTVORBIS ? "not an Ogg Vorbis file" : "unreadable Ogg stream (" + std::to_string(rc) + ")";
    std::optional<std::string> why;
    const vorbis_info* info = ov_info(&file, -1);
    const ogg_int64_t frames = ov_pcm_total(&file, -1);
    if (!info || info->channels < 1 || info->rate <= 0)
        why = "no channels or no sample rate";
    else if (frames < 0 || frames > std::numeric_limits<int>::max())
        why = "no length (a stream that cannot be searched)";
    else
        shape = {static_cast<int>(frames), static_cast<int>(info->rate), info->channels};
    // Reached on every path after a successful open, and closes the file too; a failed ov_fopen
    // leaves nothing to clear.
    ov_clear(&file);
    return why;
}

} // namespace engine
