// The engine's the application: the one header that says what engine/app/ offers game code.
#pragma once

// Running the game: the application's services (open a URL, version, frame rate, quit), the
// command line, and the runner that plays in a window or headless on a script.

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Runner.h"
