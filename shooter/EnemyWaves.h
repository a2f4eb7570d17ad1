// EnemyWaves: one wave of a shooter level and the second it is released at.
#pragma once

#include "engine/object/Prefab.h"

/// A wave of a level: the template the level controller releases, and when.
struct EnemyWaves {
    float timeToStart = 0.0f; ///< seconds after the level start
    engine::PrefabPtr wave;   ///< a template whose root carries a Wave
};
