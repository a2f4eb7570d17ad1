// Image: a UI graphic showing a sprite, or a plain colour when it has none.
#pragma once

#include "engine/ui/Graphic.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace engine {

class Sprite;

/// Draws its sprite (tinted by the colour) over its rectangle, or fills the rectangle with the colour when
/// it has no sprite. Simple images stretch the sprite (or fit it, keeping its shape, with preserveAspect) and
/// follow the element's rotation; sliced ones keep the sprite's borders unstretched; filled ones show the
/// part `fillAmount` of the image, growing horizontally, vertically or radially.
class Image : public Graphic {
public:
    /// How the sprite covers the rectangle.
    enum class Type { Simple, Sliced, Filled };
    /// How a filled image grows.
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    /// The sprite's asset name ("" for none).
    std::string spriteName() const;
    /// The sprite, or nullptr.
    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    /// Shows the sprite with that asset name ("" for none; a missing file shows the magenta placeholder).
    void SetSprite(const std::string& name);
    /// Shows a loaded sprite (nullptr for none).
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }

    /// How the sprite covers the rectangle.
    Type type() const { return m_type; }
    /// Sets how the sprite covers the rectangle.
    void SetType(Type type) { m_type = type; }
    /// Whether a simple image keeps the sprite's proportions inside its rectangle.
    bool preserveAspect() const { return m_preserveAspect; }
    /// Sets whether the sprite's proportions are kept.
    void SetPreserveAspect(bool on) { m_preserveAspect = on; }
    /// Borders of a sliced image in the sprite's own pixels: left, bottom, right, top.
    glm::vec4 border() const { return m_border; }
    /// Sets the borders (negative values count as 0).
    void SetBorder(glm::vec4 border);
    /// How a filled image grows.
    FillMethod fillMethod() const { return m_fillMethod; }
    /// Sets how a filled image grows.
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    /// The shown part of a filled image, 0 to 1.
    float fillAmount() const { return m_fillAmount; }
    /// Sets the shown part (clamped to 0..1).
    void SetFillAmount(float amount);
    /// Where a fill starts: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right,
    /// 2 top, 3 left.
    int fillOrigin() const { return m_fillOrigin; }
    /// Sets where a fill starts.
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    /// Whether a radial fill turns clockwise.
    bool fillClockwise() const { return m_fillClockwise; }
    /// Sets the radial direction.
    void SetFillClockwise(bool on) { m_fillClockwise = on; }
    /// Sizes the rectangle to the sprite's own pixel size (nothing without a sprite).
    void SetNativeSize();

protected:
    void OnDraw(RenderContext& ctx, const UIDrawState& state, const Color& color) override;

private:
    void DrawSimple(RenderContext& ctx, const Color& color);
    void DrawFilled(RenderContext& ctx, const UIDrawState& state, const Color& color);
    Rect AspectRect(const Rect& r) const;

    std::shared_ptr<Sprite> m_sprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    glm::vec4 m_border{0.0f};
    float m_fillAmount = 1.0f;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
};

} // namespace engine
