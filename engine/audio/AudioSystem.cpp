// AudioSystem: the world's audio subsystem, which chooses and owns the audio back end.
#include "engine/audio/AudioSystem.h"

#include "engine/audio/detail/MixerAudioBackend.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/loop/World.h"

#include <string>

namespace engine {

// Settles the choice once, at construction: m_backend is set on both paths, so backend() can
// dereference it without a check.
AudioSystem::AudioSystem() {
    if (!World::Get().config().headless) {
        auto mixer = std::make_unique<MixerAudioBackend>();
        std::string error;
        // A mixer that fails to open is destroyed at the end of this block, and its destructor
        // releases whatever part of SDL audio it had started.
        if (mixer->Open(error)) {
            m_backend = std::move(mixer);
            return;
        }
        Log::Warningf("Audio device cannot be opened ({}); sounds are recorded but not heard", error);
    }
    m_backend = std::make_unique<HeadlessAudioBackend>();
}

AudioSystem::~AudioSystem() = default;

AudioBackend& AudioSystem::Backend() { return World::Get().GetSubsystem<AudioSystem>().backend(); }

} // namespace engine
