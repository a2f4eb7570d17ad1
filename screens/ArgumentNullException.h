// ArgumentNullException: thrown when an operation is handed a missing argument it cannot work without.
#pragma once

#include <stdexcept>
#include <string>

namespace ScreenMgr {

/// A required argument was missing; paramName() says which one.
class ArgumentNullException : public std::invalid_argument {
public:
    /// Names the missing parameter ("list").
    explicit ArgumentNullException(const std::string& paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"), m_paramName(paramName) {}

    /// The name of the missing parameter.
    const std::string& paramName() const { return m_paramName; }

private:
    std::string m_paramName;
};

} // namespace ScreenMgr
