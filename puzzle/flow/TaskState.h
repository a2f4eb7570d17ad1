// TaskState: whether the routine of the game manager's current state has been started.
#pragma once

#include <cstdint>

namespace Kelvo::Trezmo {

/// Idle: no routine runs for the current state yet; Running: it has been started (and is not started twice).
enum class TaskState : int32_t { Idle = 0, Running = 1 };

} // namespace Kelvo::Trezmo
