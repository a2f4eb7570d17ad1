// CellLess: the order of level cells used as dictionary keys: by z, then y, then x (the scan order).
#pragma once

#include <glm/vec3.hpp>

namespace Kelvo::Trezmo::Level {

/// Orders cells row by row from the lowest y upwards, and within a row from the lowest x.
struct CellLess {
    bool operator()(const glm::ivec3& a, const glm::ivec3& b) const {
        if (a.z != b.z) return a.z < b.z;
        if (a.y != b.y) return a.y < b.y;
        return a.x < b.x;
    }
};

} // namespace Kelvo::Trezmo::Level
