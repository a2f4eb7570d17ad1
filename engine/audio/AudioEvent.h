// AudioEvent: one play, one-shot or stop as the audio back end recorded it.
#pragma once

#include <string>

namespace engine {

/// What an audio source was asked to do.
enum class AudioEventKind { Play, PlayOneShot, Stop };

/// A recorded request, for tests and the scenario runner's dumps.
struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    std::string clip;      ///< clip name ("" when a stop finds no clip set)
    std::string source;    ///< name of the source's game object
    double time = 0;       ///< game time of the request (Time::time)
    double realTime = 0;   ///< real time of the request (Time::realtimeSinceStartup; virtual when headless)
    float volume = 1;      ///< volume it was started at (0 when muted); the source's volume for a stop
    bool loop = false;     ///< whether it loops (Play only)
};

} // namespace engine
