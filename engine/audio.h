// The engine's sound: the one header that says what engine/audio/ offers game code.
#pragma once

// Sound: clips loaded by name, the AudioSource component that plays them, and the audio subsystem
// with its headless back end that records every play for tests.

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
