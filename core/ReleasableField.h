// ReleasableField: base of the field types a behaviour empties when it is destroyed, with their address registry.
#pragma once

#include <cstddef>

namespace Kelvo {

/// A member field that knows how to let go of what it refers to. Every such field registers its own address
/// on construction and leaves the registry on destruction, so a destroyed component can find the fields that
/// lie inside its own object without any per-class list of members.
class ReleasableField {
public:
    ReleasableField();
    ReleasableField(const ReleasableField&);
    ReleasableField& operator=(const ReleasableField&) { return *this; } // the address, not the value, is registered
    virtual ~ReleasableField();

    /// Empties the field: lists and dictionaries are cleared (for everyone sharing them), references dropped,
    /// values set back to their defaults.
    virtual void Release() = 0;

    /// Releases every registered field whose address lies in [begin, begin + size); returns how many it released.
    /// Fields created or destroyed by a release (a value holding lists of its own) are handled as they come.
    static std::size_t ReleaseWithin(const void* begin, std::size_t size);
    /// Number of fields alive in the whole program.
    static std::size_t RegisteredCount();
};

} // namespace Kelvo
