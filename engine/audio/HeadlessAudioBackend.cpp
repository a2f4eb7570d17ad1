// HeadlessAudioBackend: plays nothing aloud; times each sound by its clip's length on the world's clock.
#include "engine/audio/HeadlessAudioBackend.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times add up in binary fractions; a sound due to end "now" has ended.
constexpr double kEpsilon = 1e-9;
}

VoiceId HeadlessAudioBackend::Start(const AudioClip& clip, float, bool loop) {
    // Sounds that have ended are forgotten here, so a long run keeps only what still plays.
    std::erase_if(m_voices, [this](const auto& v) { return !IsPlaying(v.first); });
    const VoiceId id = m_next++;
    m_voices[id] = Voice{Time::realtimeSinceStartup(), clip.length(), loop};
    return id;
}

void HeadlessAudioBackend::Stop(VoiceId voice) { m_voices.erase(voice); }

bool HeadlessAudioBackend::IsPlaying(VoiceId voice) const {
    const auto it = m_voices.find(voice);
    if (it == m_voices.end()) return false;
    const Voice& v = it->second;
    return v.loop || Time::realtimeSinceStartup() + kEpsilon < v.start + v.length;
}

int HeadlessAudioBackend::playingCount() const {
    int n = 0;
    for (const auto& v : m_voices) n += IsPlaying(v.first) ? 1 : 0;
    return n;
}

void HeadlessAudioBackend::SetVolume(VoiceId, float) {}

} // namespace engine
