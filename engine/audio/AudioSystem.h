// AudioSystem: the world's audio subsystem, which chooses and owns the audio back end.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/loop/Subsystem.h"

#include <memory>

namespace engine {

/// Created by the world on first use. A headless world records sounds without a device; a windowed world opens
/// SDL2_mixer, and falls back to recording (with a warning) when the audio device cannot be opened.
class AudioSystem : public Subsystem {
public:
    /// Chooses the back end from the running world's configuration.
    AudioSystem();
    /// Closes the back end (the device, for the mixer).
    ~AudioSystem() override;

    /// The back end in use.
    AudioBackend& backend() { return *m_backend; }
    /// The back end in use.
    const AudioBackend& backend() const { return *m_backend; }

    /// The running world's back end (the subsystem is created if it does not exist yet).
    static AudioBackend& Backend();

private:
    std::unique_ptr<AudioBackend> m_backend;
};

} // namespace engine
