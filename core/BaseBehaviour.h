// BaseBehaviour: the base of every puzzle component; on destroy it releases the references its fields hold.
#pragma once

#include "engine/object/Behaviour.h"

#include <cstddef>

namespace Kelvo::Trezmo {

/// Base of the puzzle's components. When the component is destroyed it empties its lists, arrays and
/// dictionaries (for whoever shares them), drops its references and sets its strings, structures and
/// enumerations back to their defaults; integers, floats, bools and chars keep their values.
///
/// The release is automatic for fields of the core field types (Kelvo::List, Kelvo::Array, Kelvo::Dict,
/// Kelvo::RefField, Kelvo::String, Kelvo::Field), found by their addresses inside this component's object.
/// Plain standard containers, strings and engine::Ref members would escape it; tools/fieldcheck rejects them.
/// A subclass that overrides OnDestroy calls its base's OnDestroy, as the last thing it does.
class BaseBehaviour : public engine::Behaviour {
public:
    /// Releases every field of the concrete component (see above).
    void OnDestroy() override;

protected:
    /// Releases the fields now; returns how many there were. OnDestroy calls it.
    std::size_t ReleaseReferences();
};

} // namespace Kelvo::Trezmo
