// ObjectPoolItem: one kind of pooled object as the scene data describes it.
#pragma once

#include "engine/object/Prefab.h"

#include <cstdint>

namespace Kelvo {

/// A kind of pooled object: the template copied, how many copies are made at start, and whether the pool may
/// grow. The template's tag (the tag its root gets when built) names the pool.
struct ObjectPoolItem {
    engine::PrefabPtr objectToPool;
    int32_t amountToPool = 0;
    bool shouldExpand = false;
};

} // namespace Kelvo
