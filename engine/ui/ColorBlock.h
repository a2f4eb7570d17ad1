// ColorBlock: the tints a selectable puts on its target graphic in each of its states.
#pragma once

#include "engine/render/Color.h"

namespace engine {

/// Tints per selectable state, multiplied into the target graphic's colour (times `colorMultiplier`).
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    float colorMultiplier = 1.0f;
};

} // namespace engine
