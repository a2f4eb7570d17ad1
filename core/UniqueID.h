// UniqueID<T>: a per-type counter of unique ids, 1 for the first.
#pragma once

#include <cstdint>

namespace ScreenMgr {

/// One counter per T, starting at 0 when the application starts and never reset.
template <class T>
class UniqueID {
public:
    /// Advances T's counter and returns the new value: 1, 2, 3, ...
    static int32_t NextUID() { return ++currentUID; }

private:
    static inline int32_t currentUID = 0;
};

} // namespace ScreenMgr
