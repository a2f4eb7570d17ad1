// The engine's the basics: the one header that says what engine/base/ offers game code.
#pragma once

// The basics every folder uses: the log, settings, the shared random generator, cached casts, the
// user's data folder, where the game's data is, the damped smoothing step, and JSON read and written
// safely (a nesting limit, no abort on text that is not UTF-8).

#include "engine/base/CachedCast.h"
#include "engine/base/DataPaths.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/base/SmoothDamp.h"
#include "engine/base/UserData.h"
