// AudioBackend: where sounds go, the SDL2_mixer device or the recording headless back end.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEvent.h"

#include <vector>

namespace engine {

/// Handle of one sound started on a back end; 0 stands for no sound.
using VoiceId = unsigned;

/// The server behind AudioSource. Every back end also keeps the record of what sources asked for
/// (bounded: the oldest events go past 10,000), so a run can be checked with or without a device.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Starts the clip at the volume (0 to 1), repeating until stopped when loop is set. 0 when it could not start.
    virtual VoiceId Start(const AudioClip& clip, float volume, bool loop) = 0;
    /// Stops a sound; nothing happens for one that has already ended.
    virtual void Stop(VoiceId voice) = 0;
    /// True while the sound is audible: until stopped, and for a non-looping sound until its clip has played out.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    /// Changes the volume of a sound that is playing.
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    /// Number of sounds playing now, from every source.
    virtual int playingCount() const = 0;
    /// True for the back end that plays nothing aloud and times sounds on the world's clock.
    virtual bool headless() const = 0;

    /// Adds an event to this back end's record.
    void Record(AudioEvent event);
    /// This back end's record, oldest first.
    const std::vector<AudioEvent>& events() const { return m_events; }

    /// The record of the running world's back end (empty when no world or no sound was asked for yet).
    static std::vector<AudioEvent> Recorded();
    /// Forgets the running world's record.
    static void ClearRecorded();

private:
    std::vector<AudioEvent> m_events;
};

} // namespace engine
