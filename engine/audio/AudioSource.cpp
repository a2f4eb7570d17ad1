// AudioSource: the component that plays clips: one clip of its own (optionally looping) and any number of one-shots.
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/loop/World.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

AudioSource::~AudioSource() {
    // A world being torn down destroys objects without OnDisable; its back end still exists at that point.
    if ((m_voice != 0 || !m_oneShots.empty()) && World::Exists()) {
        // Uses Silence rather than Stop, so the teardown adds no Stop event to the record.
        if (AudioSystem* audio = World::Get().FindSubsystem<AudioSystem>()) Silence(audio->backend());
    }
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    ApplyVolumes();
}

// Works out the level afresh from m_volume and m_mute, so unmuting brings the earlier volume back.
// Each one-shot keeps its own scale: at volume 0.5 a one-shot scaled 0.8 plays at 0.4. With no
// handles held it returns before asking for the back end.
void AudioSource::ApplyVolumes() {
    if (m_voice == 0 && m_oneShots.empty()) return;
    AudioBackend& backend = AudioSystem::Backend();
    const float level = m_mute ? 0.0f : m_volume;
    backend.SetVolume(m_voice, level);
    for (const OneShot& s : m_oneShots) backend.SetVolume(s.voice, level * s.scale);
}

// The clip is tested first because the second warning reads its name.
bool AudioSource::CanPlay(const AudioClipPtr& clip, const char* operation) const {
    if (!clip) {
        Log::Warningf("AudioSource on \"{}\": {} without a clip plays nothing", gameObject().name, operation);
        return false;
    }
    if (!isActiveAndEnabled()) {
        Log::Warningf("AudioSource on \"{}\" is disabled: {} of \"{}\" plays nothing", gameObject().name, operation,
                      clip->name());
        return false;
    }
    return true;
}

void AudioSource::RecordEvent(AudioEventKind kind, const AudioClipPtr& clip, float volume, bool loop) const {
    AudioSystem::Backend().Record(AudioEvent{kind, clip ? clip->name() : std::string(), gameObject().name, Time::time(),
                                             Time::realtimeSinceStartup(), volume, loop});
}

void AudioSource::Play() {
    if (!CanPlay(m_clip, "Play")) return;
    AudioBackend& backend = AudioSystem::Backend();
    // The earlier playing must be stopped before m_voice is overwritten; a looping sound whose
    // handle was lost could no longer be stopped by this source.
    backend.Stop(m_voice);
    const float level = m_mute ? 0.0f : m_volume;
    // Start may return 0, which leaves the source with no voice; the request is recorded all the
    // same.
    m_voice = backend.Start(*m_clip, level, m_loop);
    RecordEvent(AudioEventKind::Play, m_clip, level, m_loop);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!CanPlay(clip, "PlayOneShot")) return;
    AudioBackend& backend = AudioSystem::Backend();
    // Handles of one-shots that have played out are dropped here, at the next one-shot, which
    // keeps the list from growing with every call.
    std::erase_if(m_oneShots, [&](const OneShot& s) { return !backend.IsPlaying(s.voice); });
    // The scale is stored beside the voice so that ApplyVolumes can work out the level again
    // later; a negative one counts as 0.
    const float scale = std::max(volumeScale, 0.0f);
    const float level = (m_mute ? 0.0f : m_volume) * scale;
    if (const VoiceId voice = backend.Start(*clip, level, false)) m_oneShots.push_back({voice, scale});
    RecordEvent(AudioEventKind::PlayOneShot, clip, level, false);
}

// Records the event even when nothing was playing, unlike OnDisable, which goes to Silence
// directly.
void AudioSource::Stop() {
    Silence(AudioSystem::Backend());
    RecordEvent(AudioEventKind::Stop, m_clip, m_volume, false);
}

// Takes the back end from the caller, so the destructor can pass the one it found. Clearing the
// handles makes a second call harmless: after OnDisable the destructor finds nothing left to
// silence.
void AudioSource::Silence(AudioBackend& backend) {
    backend.Stop(m_voice);
    m_voice = 0;
    for (const OneShot& s : m_oneShots) backend.Stop(s.voice);
    m_oneShots.clear();
}

// m_voice keeps its value when a clip plays out by itself, so a non-zero handle is not enough and
// the back end has to be asked.
bool AudioSource::isPlaying() const { return m_voice != 0 && AudioSystem::Backend().IsPlaying(m_voice); }

void AudioSource::OnEnable() {
    // Testing the clip here keeps a source without one from logging Play's warning each time it is
    // enabled.
    if (m_playOnAwake && m_clip) Play();
}

void AudioSource::OnDisable() {
    // Silenced by the engine, not asked to stop: nothing is recorded.
    if (m_voice != 0 || !m_oneShots.empty()) Silence(AudioSystem::Backend());
}

} // namespace engine
