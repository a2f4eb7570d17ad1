// GameAction: why the "GamePlay" scene was last loaded.
#pragma once

#include <cstdint>

/// The reason for the last load of "GamePlay": none yet, the next level, or a restart or replay.
enum class GameAction : int32_t { NONE = 0, NEXT = 1, RESTART = 2 };
