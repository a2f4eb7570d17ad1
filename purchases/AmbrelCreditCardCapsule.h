// AmbrelCreditCardCapsule: one field of the card form, wrapping its text input field.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/InputField.h"

#include <functional>
#include <string>

/// Holds a field's InputField; when none was bound it takes, once, the one on the capsule's first child.
class AmbrelCreditCardCapsule : public engine::Behaviour {
public:
    engine::Ref<engine::InputField> _inputField;  ///< the field (scene data, or found on the first child)

    /// The field, or nullptr when the capsule has none.
    engine::InputField* inputField();
    /// Adds `action` to the field's value-changed listeners.
    void SetChangeValueAction(std::function<void(const std::string&)> action);
    /// The field's text ("" without a field).
    std::string text();
    /// Empties the field (without raising value-changed) and takes its focus away.
    void Clear();

private:
    bool m_looked = false;
};
