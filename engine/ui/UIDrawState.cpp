// UIDrawState: clip rectangles for masks, fills and slices.
#include "engine/ui/UIDrawState.h"

#include "engine/render/detail/RenderContext.h"

#include <algorithm>

namespace engine {

// Reduces a mask's clip and an extra rectangle to their overlap for the render context. Negative
// extents become 0: x spans 0..10 and 20..30 give x 20, width 0.
Rect UIDrawState::Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void UIDrawState::ApplyClip(RenderContext& ctx) const {
    if (clipped) ctx.SetClipScreen(clip);
    else ctx.ClearClip();
}

void UIDrawState::ApplyClip(RenderContext& ctx, const Rect& rect) const {
    // Reads clip even when clipped is false, so it must hold the whole screen then.
    ctx.SetClipScreen(Intersect(clip, rect));
}

} // namespace engine
