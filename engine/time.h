// The engine's time: the one header that says what engine/time/ offers game code.
#pragma once

// Time: frame, fixed-step, scaled and real time, and the timed routines (C++20 coroutines) with the
// scheduler that resumes them.

#include "engine/time/Clock.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
