// AudioClip: a sound loaded by name from the built sounds folder, with its length.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace engine {

class AudioClip;
/// Clips are shared, read-only assets: every source that plays one holds it through this pointer.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A clip in Ogg Vorbis (what the game ships) or PCM WAV. Loading reads and checks the file's headers; the
/// samples are decoded by the mixer only when played.
class AudioClip {
public:
    /// The clip "<folder>/<name>.ogg", else "<folder>/<name>.wav" (a trailing ".ogg" or ".wav" in the name is
    /// allowed). Loaded once and then shared.
    /// A missing or unreadable clip logs an error naming it and returns nullptr.
    static AudioClipPtr Load(const std::string& name);
    /// Where Load looks: the build's generated sounds by default.
    static const std::string& folder();
    /// Makes Load look in another folder (an installed game, a test) and forgets the clips loaded so far.
    static void SetFolder(const std::string& folder);

    /// The name it was loaded by, without ".ogg" or ".wav".
    const std::string& name() const { return m_name; }
    /// The file it was read from.
    const std::string& path() const { return m_path; }
    /// Length in seconds.
    float length() const { return static_cast<float>(m_frames) / static_cast<float>(m_frequency); }
    /// Number of sample frames (one sample per channel each).
    int samples() const { return m_frames; }
    /// Sample frames per second.
    int frequency() const { return m_frequency; }
    /// Number of channels (1 for the game's own clips).
    int channels() const { return m_channels; }

private:
    AudioClip(std::string name, std::string path, int frames, int frequency, int channels)
        : m_name(std::move(name)), m_path(std::move(path)), m_frames(frames), m_frequency(frequency), m_channels(channels) {}

    std::string m_name;
    std::string m_path;
    int m_frames;
    int m_frequency;
    int m_channels;
};

} // namespace engine
