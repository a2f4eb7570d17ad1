// ServiceNotFoundException: thrown when a service type is looked up that nobody registered.
#pragma once

#include <stdexcept>
#include <string>

namespace ScreenMgr {

/// Nothing (alive) is registered under the type asked for.
class ServiceNotFoundException : public std::runtime_error {
public:
    /// Names the service type, with a hint about the usual cause on a second line.
    explicit ServiceNotFoundException(const std::string& typeName)
        : std::runtime_error("Service (" + typeName + ") not found.\n" +
                             "Register services when components are created, never look them up at that moment, "
                             "and check the order in which components are set up.") {}
};

} // namespace ScreenMgr
