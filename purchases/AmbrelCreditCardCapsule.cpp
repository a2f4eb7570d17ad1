// AmbrelCreditCardCapsule: finding the field and passing its text.
#include "purchases/AmbrelCreditCardCapsule.h"

#include "engine/object/GameObject.h"

// Gives access to one input field that may be missing. The other methods reach it through this
// lookup and do nothing, or return empty text, without it.
engine::InputField* AmbrelCreditCardCapsule::inputField() {
    if (!_inputField && !m_looked) {
        // Set before the search, so a failed one is not repeated; a child added later is not
        // found.
        m_looked = true;
        if (transform().childCount() > 0)
            _inputField = engine::Ref<engine::InputField>(
                transform().GetChild(0)->gameObject().GetComponent<engine::InputField>());
    }
    return _inputField.get();
}

void AmbrelCreditCardCapsule::SetChangeValueAction(std::function<void(const std::string&)> action) {
    // Listeners add up over repeated calls; without a field the action is dropped.
    if (engine::InputField* f = inputField()) f->onValueChanged().AddListener(std::move(action));
}

std::string AmbrelCreditCardCapsule::text() {
    engine::InputField* f = inputField();
    return f ? f->text() : std::string();
}

void AmbrelCreditCardCapsule::Clear() {
    engine::InputField* f = inputField();
    if (!f) return;
    f->DeactivateInputField();
    f->SetTextWithoutNotify("");
}
