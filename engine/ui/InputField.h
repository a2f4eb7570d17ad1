// InputField: a selectable text box: focused by a tap, typed into through the input's text, with a caret.
#pragma once

#include "engine/object/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <vector>

namespace engine {

class Graphic;
class InputCaret;
class Text;

/// A one-line text box. Selecting it (a tap) focuses it; while focused it takes the text typed each frame
/// (Input::inputString, SDL's text input in window runs), Backspace and Delete, and Left, Right, Home and
/// End for the caret. Every accepted character or deletion raises value-changed; losing focus (Enter,
/// Escape, a tap elsewhere) raises end-edit. Characters the content type does not allow, or past the
/// character limit, are dropped. The text shows in `textComponent`; `placeholder` shows while it is empty.
/// Tab moves the focus to the next active field on screen (top to bottom, then left to right; Shift+Tab
/// back), as a desktop form does. The platform's text input (the on-screen keyboard on a phone) runs only
/// while a field has focus.
class InputField : public Selectable {
public:
    /// A field freed while focused lets go of the platform's text input.
    ~InputField() override;

    /// What may be typed.
    enum class ContentType {
        Standard,      ///< anything printable
        IntegerNumber, ///< digits with an optional leading minus
        EmailAddress,  ///< letters, digits, one "@" and the address punctuation
        Name,          ///< letters of any script, blanks, apostrophes, hyphens and dots
        Digits,        ///< digits only (card numbers, security codes)
    };

    /// The text.
    const std::string& text() const { return m_text; }
    /// Sets the text (filtered by content type and limit), raising value-changed when it changes.
    void SetText(const std::string& text);
    /// Sets the text (filtered) without raising value-changed.
    void SetTextWithoutNotify(const std::string& text);
    /// The label that shows the text.
    Text* textComponent() const { return m_textComponent.get(); }
    /// Sets the label that shows the text.
    void SetTextComponent(Text* text);
    /// The graphic shown while the text is empty.
    Graphic* placeholder() const { return m_placeholder.get(); }
    /// Sets the graphic shown while the text is empty.
    void SetPlaceholder(Graphic* g);
    /// Most characters allowed (0: no limit).
    int characterLimit() const { return m_limit; }
    /// Sets the limit (negative counts as 0); a longer text is cut.
    void SetCharacterLimit(int limit);
    /// What may be typed.
    ContentType contentType() const { return m_contentType; }
    /// Sets what may be typed; the text is filtered again.
    void SetContentType(ContentType type);
    /// The caret's character index.
    int caretPosition() const { return m_caret; }
    /// Moves the caret (clamped to the text).
    void SetCaretPosition(int index);
    /// Caret colour.
    Color caretColor() const { return m_caretColor; }
    /// Sets the caret colour.
    void SetCaretColor(const Color& c) { m_caretColor = c; }
    /// Caret blinks per second (0: steady).
    float caretBlinkRate() const { return m_blinkRate; }
    /// Sets the blink rate.
    void SetCaretBlinkRate(float rate) { m_blinkRate = rate < 0.0f ? 0.0f : rate; }
    /// True while the caret should show (focused, and in the lit half of a blink).
    bool caretVisible() const;
    /// True while it takes typing.
    bool isFocused() const { return m_focused; }
    /// Focuses it (as selecting it does).
    void ActivateInputField();
    /// Ends editing, raising end-edit.
    void DeactivateInputField();
    /// Called with the text after each change.
    Listeners<const std::string&>& onValueChanged() { return m_onValueChanged; }
    /// Called with the text when editing ends.
    Listeners<const std::string&>& onEndEdit() { return m_onEndEdit; }

    /// True while any field has focus (and so the platform's text input runs).
    static bool anyFocused() { return !s_focused.empty(); }
    /// Moves the focus to the next (or, with `backwards`, the previous) active field on screen, wrapping.
    void FocusNext(bool backwards = false);

    /// True when `c` (one UTF-8 character) may be inserted at character `index` of `text`.
    static bool Accepts(ContentType type, const std::string& text, int index, const std::string& c);

    unsigned handledEvents() const override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnUpdateSelected(BaseEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnCancel(BaseEventData& e) override;
    void OnDisable() override;

private:
    std::string Filter(const std::string& text) const;
    void Assign(const std::string& text, bool notify);
    void Changed();
    void ShowText();
    void ReleaseTextInput();
    void EnsureCaret();
    bool Insert(const std::string& c);

    std::string m_text;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    Ref<InputCaret> m_caretGraphic;
    Listeners<const std::string&> m_onValueChanged;
    Listeners<const std::string&> m_onEndEdit;
    ContentType m_contentType = ContentType::Standard;
    Color m_caretColor{0.196f, 0.196f, 0.196f, 1.0f};
    float m_blinkRate = 0.85f;
    double m_blinkStart = 0.0;
    int m_limit = 0;
    int m_caret = 0;
    bool m_focused = false;
    static std::vector<InputField*> s_focused;
};

} // namespace engine
