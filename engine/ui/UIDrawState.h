// UIDrawState: what a graphic needs besides its own fields to draw: the alpha of its groups and the clip.
#pragma once

#include "engine/render/Rect.h"

namespace engine {

class RenderContext;

/// The drawing state at one element of a canvas tree: the product of the canvas group alphas above it and
/// the screen rectangle its masks leave visible.
struct UIDrawState {
    /// Product of the enabled canvas groups' alphas from the root down.
    float alpha = 1.0f;
    /// The visible screen rectangle (the whole screen unless a mask narrows it).
    Rect clip;
    /// True when a mask narrowed the clip (drawing then sets it on the context).
    bool clipped = false;

    /// True when some of the screen rectangle can show.
    bool Visible(const Rect& screenRect) const { return screenRect.Overlaps(clip); }
    /// The overlap of two rectangles (zero size when they do not meet).
    static Rect Intersect(const Rect& a, const Rect& b);
    /// Puts this state's clip on the context (clears it when nothing narrowed it).
    void ApplyClip(RenderContext& ctx) const;
    /// Draws limited to `rect` within this state's clip, for fills and slices.
    void ApplyClip(RenderContext& ctx, const Rect& rect) const;
};

} // namespace engine
