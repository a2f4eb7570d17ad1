// ServiceAlreadyRegisteredException: thrown when a service type is registered twice without overwrite.
#pragma once

#include <stdexcept>
#include <string>

namespace ScreenMgr {

/// A service of that type is already in the locator and the caller did not ask to replace it.
class ServiceAlreadyRegisteredException : public std::runtime_error {
public:
    /// Names the service type in the message.
    explicit ServiceAlreadyRegisteredException(const std::string& typeName)
        : std::runtime_error("A service of that name (" + typeName + ")  has already been registered!") {}
};

} // namespace ScreenMgr
