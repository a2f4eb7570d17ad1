// AudioSource: the component that plays clips: one clip of its own (optionally looping) and any number of one-shots.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"

#include <vector>

namespace engine {

/// Plays its clip with Play (from the start, also when it already plays) and overlapping one-shots with
/// PlayOneShot. Volume and mute apply at once to what is playing; loop applies from the next Play.
/// Every Play, PlayOneShot and Stop is recorded by the back end (AudioBackend::Recorded).
/// Disabling the source or deactivating its object silences it; with playOnAwake it plays each time it is enabled.
class AudioSource : public Behaviour {
public:
    /// Silences what still plays when the world is torn down without disabling the source first.
    ~AudioSource() override;

    /// The clip Play plays (may be empty).
    const AudioClipPtr& clip() const { return m_clip; }
    /// Sets the clip for the next Play; what plays now goes on.
    void SetClip(AudioClipPtr clip) { m_clip = std::move(clip); }
    /// Whether Play repeats the clip until stopped.
    bool loop() const { return m_loop; }
    /// Sets looping for the next Play.
    void SetLoop(bool loop) { m_loop = loop; }
    /// Volume from 0 to 1 (1 by default).
    float volume() const { return m_volume; }
    /// Sets the volume (clamped to 0..1) of this source and of everything it is playing.
    void SetVolume(float volume);
    /// Whether the source is silenced; its sounds keep their time while muted.
    bool mute() const { return m_mute; }
    /// Silences or unsilences everything the source plays.
    void SetMute(bool mute);
    /// Whether the clip plays by itself when the source is enabled (true by default).
    bool playOnAwake() const { return m_playOnAwake; }
    /// Sets playOnAwake.
    void SetPlayOnAwake(bool on) { m_playOnAwake = on; }

    /// Plays the clip from its beginning, stopping the clip's earlier playing; one-shots go on.
    /// With no clip, or on a disabled source, logs a warning and plays nothing.
    void Play();
    /// Plays the clip once at volume × volumeScale, over whatever else the source plays.
    /// With no clip, or on a disabled source, logs a warning and plays nothing.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    /// Stops the clip and every one-shot of this source.
    void Stop();
    /// True while the clip started by Play is playing (one-shots do not count).
    bool isPlaying() const;

    /// Plays the clip when playOnAwake is set and there is a clip.
    void OnEnable() override;
    /// Silences everything the source plays (not recorded as a Stop).
    void OnDisable() override;

private:
    bool CanPlay(const AudioClipPtr& clip, const char* operation) const;
    void Silence(AudioBackend& backend);
    void ApplyVolumes();
    void RecordEvent(AudioEventKind kind, const AudioClipPtr& clip, float volume, bool loop) const;

    struct OneShot {
        VoiceId voice;
        float scale;
    };

    AudioClipPtr m_clip;
    bool m_loop = false;
    float m_volume = 1.0f;
    bool m_mute = false;
    bool m_playOnAwake = true;
    VoiceId m_voice = 0;
    std::vector<OneShot> m_oneShots;
};

} // namespace engine
