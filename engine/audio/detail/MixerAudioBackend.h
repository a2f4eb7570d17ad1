// MixerAudioBackend: sounds played on SDL2_mixer channels, one channel per sound.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

/// The audible back end. Every sound, one-shot or looping, gets a mixer channel of its own (looping ones repeat
/// on it until stopped), so sources never cut each other off. Chunks are decoded on first play and kept.
class MixerAudioBackend : public AudioBackend {
public:
    /// A back end that is not open yet; call Open.
    MixerAudioBackend() = default;
    /// Halts every channel, frees the chunks and closes the device.
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    /// Opens the audio device (44.1 kHz, 16-bit stereo); false with SDL's reason in error when it cannot.
    bool Open(std::string& error);

    /// Plays the clip on a free channel, adding channels when all are busy; 0 (with a log line) when it cannot.
    VoiceId Start(const AudioClip& clip, float volume, bool loop) override;
    /// Ends the sound at once.
    void Stop(VoiceId voice) override;
    /// True until stopped or, unless looping, until the clip has played out.
    bool IsPlaying(VoiceId voice) const override;
    /// Changes the sound's volume on its channel.
    void SetVolume(VoiceId voice, float volume) override;
    /// Number of mixer channels playing.
    int playingCount() const override;
    /// False: this back end is heard.
    bool headless() const override { return false; }

private:
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelOf(VoiceId voice) const;

    std::unordered_map<std::string, Mix_Chunk*> m_chunks;  // by file path
    std::vector<VoiceId> m_channelVoice;                   // the sound each channel was last given
    VoiceId m_next = 1;
    bool m_sdlAudio = false;
    bool m_open = false;
};

} // namespace engine
