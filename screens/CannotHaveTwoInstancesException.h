// CannotHaveTwoInstancesException: thrown when a second service locator is made.
#pragma once

#include <stdexcept>

namespace ScreenMgr {

/// The service locator is a singleton; making another one is refused with this.
class CannotHaveTwoInstancesException : public std::runtime_error {
public:
    CannotHaveTwoInstancesException()
        : std::runtime_error("There can be only one instance of a the Services class. It is a singleton...") {}
};

} // namespace ScreenMgr
