// ImageGeometry: the image draws the plain render calls cannot make: nine-slices and radial fills.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/Rect.h"

#include <glm/vec4.hpp>

namespace engine {

class RenderContext;
class Sprite;
class UITextureCache;

/// Draws straight through the render device's SDL renderer, in screen pixels (origin bottom-left), within
/// the clip already set on the context. Sprite textures come from the sprite's own per-size cache.
class ImageGeometry {
public:
    /// A filled screen rectangle, edges on whole pixels. Opaque colours are written without blending (on a
    /// device that draws to a surface, straight into its rows).
    static void FillRect(RenderContext& ctx, const Rect& screenRect, const Color& color);
    /// A nine-slice of the sprite over `screenRect`: the corners keep their size (`border` in the sprite's
    /// own pixels, left, bottom, right, top, times `borderScale`), the edges stretch along one axis and the
    /// centre along both. Borders wider than the rectangle shrink to fit. The slice is composed once per size
    /// and tint into a texture of `cache`, and a large opaque centre is then copied without blending; on a device
    /// that draws to a surface it is kept as an encoded surface instead, whose opaque runs are all copied.
    static void DrawSliced(RenderContext& ctx, UITextureCache& cache, Sprite& sprite, const Rect& screenRect,
                           glm::vec4 border, float borderScale, const Color& color);
    /// The part of the rectangle swept from `origin` (0 bottom, 1 right, 2 top, 3 left) through `amount` of a
    /// full turn about its centre, clockwise or not; textured by the sprite when given, else plain colour.
    static void DrawRadial(RenderContext& ctx, Sprite* sprite, const Rect& screenRect, float amount, int origin,
                           bool clockwise, const Color& color);
};

} // namespace engine
