// KeyNotFoundException: thrown when a screen is looked up by a name (or a reference) the manager cannot resolve.
#pragma once

#include <stdexcept>
#include <string>

namespace ScreenMgr {

/// A lookup in the screen registry failed; the message names the operation and the screen.
class KeyNotFoundException : public std::runtime_error {
public:
    /// Carries the message as given.
    explicit KeyNotFoundException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace ScreenMgr
