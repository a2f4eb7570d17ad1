// InputCaret: the graphic an input field adds under its label to draw the caret.
#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class InputField;

/// Draws the caret of its input field, a thin bar one line high before the caret's character, while the
/// field is focused and the blink is lit. It is never a ray cast target.
class InputCaret : public Graphic {
public:
    InputCaret() { SetRaycastTarget(false); }

    /// The field whose caret this draws.
    void SetField(InputField* field) { m_field = Ref<InputField>(field); }

protected:
    void OnDraw(RenderContext& ctx, const UIDrawState& state, const Color& color) override;

private:
    Ref<InputField> m_field;
};

} // namespace engine
