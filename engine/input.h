// The engine's input: the one header that says what engine/input/ offers game code.
#pragma once

// Input: this frame's touches, pointer and keys as game code reads them, swipes, and the injector
// tests and scripts feed input through.

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"
#include "engine/input/KeySwipe.h"
#include "engine/input/SwipeDirection.h"
#include "engine/input/Touch.h"
