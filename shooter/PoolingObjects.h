// PoolingObjects: one entry of the pool: a template and how many copies to make.
#pragma once

#include "engine/object/Prefab.h"

/// A template the pool makes `count` inactive copies of.
struct PoolingObjects {
    engine::PrefabPtr pooledPrefab;
    int count = 0;
};
