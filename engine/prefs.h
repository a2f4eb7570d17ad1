// The engine's the preference store: the one header that says what engine/prefs/ offers game code.
#pragma once

// The preference store: persistent string-keyed ints, floats and strings. The SQLite file behind
// it stays in prefs/detail/.

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/prefs/PrefValue.h"
