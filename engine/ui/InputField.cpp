// InputField: focus, typing, filtering, the caret and its blink.
#include "engine/ui/InputField.h"

#include "engine/base/CachedCast.h"
#include "engine/input/Input.h"
#include "engine/loop/World.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace engine {

// Keeps a line of UTF-8 text and a caret counted in characters, and edits them from the frame's
// key presses and typed text while focused. Typed characters go through Insert and then Changed,
// while text set from code goes through Filter in Assign; both paths ask Accepts and end in
// ShowText. Clicks, selection, submit and Tab lead to ActivateInputField, and DeactivateInputField
// ends the edit. The fields in focus share this list, which decides when SDL's text input stops,
// so a field must leave it before it is freed.
std::vector<InputField*> InputField::s_focused;

bool InputField::Accepts(ContentType type, const std::string& text, int index, const std::string& c) {
    if (c.empty()) return false;
    const auto first = static_cast<unsigned char>(c[0]);
    if (c.size() == 1 && (first < 0x20 || first == 0x7F)) return false; // control characters, line breaks
    switch (type) {
    case ContentType::Standard: return true;
    case ContentType::IntegerNumber:
        // A digit may not go in front of a leading minus: with "-5" and index 0 it is refused, at
        // index 1 it is taken.
        if (c.size() == 1 && std::isdigit(first)) return index > 0 || text.empty() || text[0] != '-';
        return c == "-" && index == 0 && (text.empty() || text[0] != '-');
    case ContentType::EmailAddress: {
        if (c.size() != 1) return false;
        if (std::isalnum(first)) return true;
        if (c == "@") return text.find('@') == std::string::npos;
        if (c == ".") {
            // The index counts characters, so it is turned into a byte offset before looking at
            // the neighbours. No two dots may touch: in "a.b" a dot is refused at index 1 and at
            // index 2.
            const std::size_t at = Utf8::ByteOffset(text, index);
            const bool afterDot = at > 0 && text[at - 1] == '.';
            const bool beforeDot = at < text.size() && text[at] == '.';
            return !afterDot && !beforeDot;
        }
        // strchr also matches the terminating zero, but a zero byte was already turned away as a
        // control character.
        return std::strchr("!#$%&'*+-/=?^_`{|}~", c[0]) != nullptr;
    }
    case ContentType::Name:
        // Bytes beyond ASCII are letters of other scripts (accents, Cyrillic...): names are not only ASCII.
        if (c.size() > 1) return true;
        return std::isalpha(first) || std::strchr(" '-.", c[0]) != nullptr;
    case ContentType::Digits: return c.size() == 1 && std::isdigit(first);
    }
    return false;
}

// Each character is judged against what has been kept so far, not against the source, so the
// result is what typing it in order would give. As an integer, "1-2" becomes "12" and "--5"
// becomes "-5". Dropped characters do not count towards the limit.
std::string InputField::Filter(const std::string& text) const {
    std::string out;
    int count = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t n = Utf8::CharLength(text, pos);
        const std::string c = text.substr(pos, n);
        pos += n;
        if (m_limit > 0 && count >= m_limit) break;
        if (!Accepts(m_contentType, out, count, c)) continue;
        out += c;
        ++count;
    }
    return out;
}

// Replaces the whole text and sends the caret to the end, even when the text stays the same. The
// filtered copy is made first, so passing m_text itself, as the limit and content type setters do,
// is fine.
void InputField::Assign(const std::string& text, bool notify) {
    const std::string filtered = Filter(text);
    const bool changed = filtered != m_text;
    m_text = filtered;
    m_caret = Utf8::Length(m_text);
    ShowText();
    if (changed && notify) m_onValueChanged.Invoke(m_text);
}

void InputField::SetText(const std::string& text) { Assign(text, true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Assign(text, false); }

void InputField::SetTextComponent(Text* text) {
    m_textComponent = Ref<Text>(text);
    ShowText();
}

void InputField::SetPlaceholder(Graphic* g) {
    m_placeholder = Ref<Graphic>(g);
    ShowText();
}

void InputField::SetCharacterLimit(int limit) {
    m_limit = std::max(0, limit);
    Assign(m_text, true);
}

void InputField::SetContentType(ContentType type) {
    m_contentType = type;
    Assign(m_text, true);
}

void InputField::SetCaretPosition(int index) {
    m_caret = std::clamp(index, 0, Utf8::Length(m_text));
    // Restarting the blink keeps the caret lit while it is being moved.
    m_blinkStart = Time::unscaledTime();
}

bool InputField::caretVisible() const {
    if (!m_focused) return false;
    // A rate of zero means a steady caret, and returning here also avoids dividing by it.
    if (m_blinkRate <= 0.0f) return true;
    const double period = 1.0 / m_blinkRate;
    // Lit for the first half of each period: at 0.85 blinks per second the period is about 1.18 s,
    // so the caret shows for about 0.59 s after m_blinkStart.
    return std::fmod(Time::unscaledTime() - m_blinkStart, period) < period * 0.5;
}

void InputField::ShowText() {
    if (Text* t = m_textComponent.get()) t->SetText(m_text);
    if (Graphic* p = m_placeholder.get()) p->SetEnabled(m_text.empty());
}

// Used for edits at the caret, which the caller has already moved; unlike Assign it leaves the
// caret alone.
void InputField::Changed() {
    m_blinkStart = Time::unscaledTime(); // the caret shows at once after each keystroke
    ShowText();
    m_onValueChanged.Invoke(m_text);
}

// Makes the caret graphic once, at the first focus with a label set. Without a label nothing is
// made, and the next activation tries again.
void InputField::EnsureCaret() {
    Text* label = m_textComponent.get();
    if (m_caretGraphic || !label) return;
    // Under the label, so it is drawn after the text and culled with it.
    RectTransform* rt = RectTransform::Create("Caret", &label->transform());
    // Anchors at the parent's opposite corners with no extra size make the caret object cover the
    // label exactly.
    rt->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* caret = rt->gameObject().AddComponent<InputCaret>();
    caret->SetField(this);
    m_caretGraphic = Ref<InputCaret>(caret);
}

void InputField::ActivateInputField() {
    // A focused field returns here, so being clicked and then selected neither lists it twice nor
    // moves its caret.
    if (m_focused || !IsInteractable()) return;
    m_focused = true;
    m_caret = Utf8::Length(m_text);
    m_blinkStart = Time::unscaledTime();
    EnsureCaret();
    s_focused.push_back(this);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput(); // the on-screen keyboard shows
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before the listeners run, so one that deactivates the field again does not raise
    // end-edit twice.
    m_focused = false;
    ReleaseTextInput();
    m_onEndEdit.Invoke(m_text);
}

void InputField::ReleaseTextInput() {
    std::erase(s_focused, this);
    // Stopped when the last field lets go, so the keyboard goes away and no text is read with no field to take it.
    if (s_focused.empty() && SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

// Unlike DeactivateInputField, this raises no end-edit.
InputField::~InputField() {
    // Freed while focused (its scene unloaded without a disable): the text input is let go all the same.
    if (m_focused) ReleaseTextInput();
}

void InputField::FocusNext(bool backwards) {
    std::vector<std::pair<glm::vec2, InputField*>> fields;
    if (!World::Exists()) return;
    World::Get().ForEachObject([&](GameObject& go) {
        InputField* f = go.GetComponent<InputField>();
        auto* rt = CachedCast<RectTransform>(&go.transform());
        if (f && rt && go.activeInHierarchy() && f->enabled() && f->IsInteractable())
            fields.emplace_back(rt->worldRect().center(), f);
        return true;
    });
    // Reading order: rows from the top (within half a unit), then left to right.
    std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) {
        if (std::abs(a.first.y - b.first.y) > 0.5f) return a.first.y > b.first.y;
        return a.first.x < b.first.x;
    });
    const auto self = std::find_if(fields.begin(), fields.end(), [this](const auto& e) { return e.second == this; });
    // Focus stays put when there is nowhere else to go, or when this field is not itself among the
    // candidates.
    if (fields.size() < 2 || self == fields.end()) return;
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(fields.size());
    // Going back adds n - 1 rather than subtracting 1, so the index never turns negative: with
    // three fields, back from 0 gives 2 % 3 = 2, and forward from 2 gives 3 % 3 = 0.
    const std::ptrdiff_t at = ((self - fields.begin()) + (backwards ? n - 1 : 1)) % n;
    InputField* next = fields[static_cast<size_t>(at)].second;
    // The next one takes the focus before this one lets go, so a phone's keyboard stays up between them.
    next->ActivateInputField();
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&next->gameObject());
    // Does nothing if the change of selection already deselected this field; without an event
    // system it is what ends the edit.
    DeactivateInputField();
}

// Puts one character at the caret and steps past it, or returns false with text and caret
// untouched. Raising value-changed is left to the caller.
bool InputField::Insert(const std::string& c) {
    if (m_limit > 0 && Utf8::Length(m_text) >= m_limit) return false;
    if (!Accepts(m_contentType, m_text, m_caret, c)) return false;
    m_text.insert(Utf8::ByteOffset(m_text, m_caret), c);
    ++m_caret;
    return true;
}

unsigned InputField::handledEvents() const {
    return Selectable::handledEvents() | EventBit(UIEventType::PointerClick) | EventBit(UIEventType::UpdateSelected) |
           EventBit(UIEventType::Submit) | EventBit(UIEventType::Cancel);
}

void InputField::OnPointerClick(PointerEventData& e) {
    e.Use();
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& e) {
    Selectable::OnSelect(e);
    ActivateInputField();
}

// Editing ends, and end-edit is raised, before the base class handles the deselection.
void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnUpdateSelected(BaseEventData& e) {
    // A field can be selected without being focused, for instance after a submit; it then ignores
    // the keys and leaves the event unused.
    if (!m_focused) return;
    e.Use();
    const int length = Utf8::Length(m_text);
    if (Input::GetKeyDown(Key::Backspace) && m_caret > 0) {
        // The caret steps back first, so the character before it goes: "abc" with the caret at 2
        // becomes "ac" with the caret at 1.
        m_text = Utf8::Erase(m_text, --m_caret, 1);
        Changed();
    }
    // The length is read again because Backspace may have shortened the text in this same frame.
    if (Input::GetKeyDown(Key::Delete) && m_caret < Utf8::Length(m_text)) {
        m_text = Utf8::Erase(m_text, m_caret, 1);
        Changed();
    }
    if (Input::GetKeyDown(Key::Left)) SetCaretPosition(m_caret - 1);
    if (Input::GetKeyDown(Key::Right)) SetCaretPosition(m_caret + 1);
    if (Input::GetKeyDown(Key::Home)) SetCaretPosition(0);
    // This length predates the deletions above; SetCaretPosition clamps it to the current end.
    if (Input::GetKeyDown(Key::End)) SetCaretPosition(length);
    const std::string typed = Input::inputString();
    for (std::size_t pos = 0; pos < typed.size();) {
        const std::size_t n = Utf8::CharLength(typed, pos);
        // Several characters typed in one frame each raise their own value-changed, and a refused
        // one does not stop those after it.
        if (Insert(typed.substr(pos, n))) Changed();
        pos += n;
    }
    // After this frame's typing, which still belongs to this field.
    if (Input::GetKeyDown(Key::Tab)) FocusNext(Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift));
}

// Submit toggles editing and leaves the selection alone, so a second submit can resume typing.
void InputField::OnSubmit(BaseEventData& e) {
    e.Use();
    if (m_focused) DeactivateInputField();
    else ActivateInputField();
}

// The event is marked used only when there was an edit to end.
void InputField::OnCancel(BaseEventData& e) {
    if (!m_focused) return;
    e.Use();
    DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

} // namespace engine
