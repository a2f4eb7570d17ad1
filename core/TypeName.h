// The namespace-qualified name of a C++ type, written with "." separators ("Kelvo.Trezmo.SoundManager").
#pragma once

#include <string>
#include <typeinfo>

namespace Kelvo {

/// The demangled name of the type with every "::" written as ".".
std::string QualifiedTypeName(const std::type_info& type);

/// The demangled name of T with every "::" written as ".".
template <class T>
std::string QualifiedTypeName() {
    return QualifiedTypeName(typeid(T));
}

} // namespace Kelvo
