// AudioBackend: where sounds go, the SDL2_mixer device or the recording headless back end.
#include "engine/audio/AudioBackend.h"

#include "engine/audio/AudioSystem.h"
#include "engine/loop/World.h"

namespace engine {

namespace {
constexpr std::size_t kMaxEvents = 10000;
}

void AudioBackend::Record(AudioEvent event) {
    // A full record loses its oldest tenth at once: at 10000 events 1000 go and the new one makes
    // 9001. The remaining events are thus shifted once per thousand calls, not on each one.
    if (m_events.size() >= kMaxEvents) {
        m_events.erase(m_events.begin(), m_events.begin() + kMaxEvents / 10);
    }
    m_events.push_back(std::move(event));
}

// Hands out a copy, so later plays do not change what the caller holds.
std::vector<AudioEvent> AudioBackend::Recorded() {
    if (!World::Exists()) return {};
    const AudioSystem* audio = World::Get().FindSubsystem<AudioSystem>();
    return audio ? audio->backend().events() : std::vector<AudioEvent>{};
}

void AudioBackend::ClearRecorded() {
    if (!World::Exists()) return;
    if (AudioSystem* audio = World::Get().FindSubsystem<AudioSystem>()) audio->backend().m_events.clear();
}

} // namespace engine
