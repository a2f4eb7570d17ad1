// Graphic: a drawable UI element (image, text) with a colour, drawn in its RectTransform.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

#include <glm/vec2.hpp>

namespace engine {

class Canvas;
class RectTransform;
class RenderContext;
struct UIDrawState;

/// Base of the UI's drawables. It draws while enabled and active, under a Canvas, with its colour times the
/// tint a selectable puts on it times the alpha of the canvas groups above. A graphic that is a ray cast
/// target is what pointers hit (also when fully transparent, so clear images make touch areas). The object
/// needs a RectTransform; a graphic on a plain transform is not drawn and says so once in the log.
class Graphic : public Behaviour {
public:
    /// The graphic's own colour (alpha included).
    Color color() const { return m_color; }
    /// Sets the colour.
    void SetColor(const Color& c) { m_color = c; }
    /// Whether pointers can hit this graphic.
    bool raycastTarget() const { return m_raycastTarget; }
    /// Sets whether pointers can hit this graphic.
    void SetRaycastTarget(bool on) { m_raycastTarget = on; }
    /// The colour a selectable's transition multiplies in (white unless a selectable set it).
    Color tintColor() const { return m_tint; }
    /// Sets the transition colour (used by Selectable).
    void SetTintColor(const Color& c) { m_tint = c; }

    /// The RectTransform, or nullptr when the object has a plain one.
    RectTransform* rectTransform() const;
    /// The nearest canvas on the object or above it, or nullptr.
    Canvas* canvas() const;
    /// The on-screen rectangle (axis-aligned around the corners).
    Rect screenRect() const;
    /// True when the screen point hits the rectangle; subclasses may narrow it.
    virtual bool Raycast(glm::vec2 screenPoint) const;
    /// The screen area the graphic may paint, for culling (its rectangle unless it overflows it).
    virtual Rect DrawBounds() { return screenRect(); }

    /// Draws the graphic with the state of its place in the tree, unless it is off screen or clipped away.
    void DrawGraphic(RenderContext& ctx, const UIDrawState& state);

    void Awake() override;

protected:
    /// Draws the graphic; `color` is already the product of colour, tint and group alpha.
    virtual void OnDraw(RenderContext& ctx, const UIDrawState& state, const Color& color) = 0;

private:
    Color m_color = Color::White();
    Color m_tint = Color::White();
    bool m_raycastTarget = true;
    bool m_warnedNoRect = false;
};

} // namespace engine
