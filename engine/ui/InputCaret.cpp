// InputCaret: the caret bar at the label's caret rectangle.
#include "engine/ui/InputCaret.h"

#include "engine/render/detail/RenderContext.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine {

// Draws nothing unless the field still exists, has a label and its caret is lit; otherwise it
// fills the label's caret rectangle in the field's caret colour, alpha multiplied by the one
// passed in.
void InputCaret::OnDraw(RenderContext& ctx, const UIDrawState& state, const Color& color) {
    (void)state;
    InputField* field = m_field.get();
    Text* label = field ? field->textComponent() : nullptr;
    if (!label || !field->caretVisible()) return;
    Color c = field->caretColor();
    c.a *= color.a;
    ImageGeometry::FillRect(ctx, label->CaretRect(field->caretPosition()), c);
}

} // namespace engine
