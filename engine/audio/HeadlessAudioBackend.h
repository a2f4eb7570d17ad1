// HeadlessAudioBackend: plays nothing aloud; times each sound by its clip's length on the world's clock.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <unordered_map>

namespace engine {

/// The back end of headless runs, and of windowed runs whose audio device cannot be opened. A sound "plays" from
/// the real time it was started (virtual in headless runs) until its clip's length has passed, or until stopped.
class HeadlessAudioBackend : public AudioBackend {
public:
    /// Starts timing the clip from now (headless) or plays it on a free channel (mixer).
    VoiceId Start(const AudioClip& clip, float volume, bool loop) override;
    /// Ends the sound at once.
    void Stop(VoiceId voice) override;
    /// True until stopped or, unless looping, until the clip has played out.
    bool IsPlaying(VoiceId voice) const override;
    /// Changes the sound's volume (nothing is heard, so nothing changes).
    void SetVolume(VoiceId voice, float volume) override;
    /// Number of sounds not yet stopped or played out.
    int playingCount() const override;
    /// True: nothing is heard.
    bool headless() const override { return true; }

private:
    struct Voice {
        double start;
        double length;
        bool loop;
    };
    std::unordered_map<VoiceId, Voice> m_voices;
    VoiceId m_next = 1;
};

} // namespace engine
