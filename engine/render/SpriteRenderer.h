// SpriteRenderer: draws one sprite at its object's position, rotation and scale, tinted.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace engine {

/// Draws a sprite with its pivot at the transform's world position, turned by the world rotation and sized by
/// the world scale, multiplied by a colour. No sprite draws nothing.
class SpriteRenderer : public Renderer {
public:
    /// The sprite drawn, or null.
    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    /// Sets the sprite (null removes it).
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
    /// Sets the sprite by asset name through the sprite cache ("" removes it).
    void SetSprite(const std::string& name);
    /// The tint (white by default); its alpha fades the sprite.
    Color color() const { return m_Color; }
    /// Sets the tint.
    void SetColor(const Color& color) { m_Color = color; }
    /// Mirrored left to right about the pivot.
    bool flipX() const { return m_FlipX; }
    /// Sets the left-right mirroring.
    void SetFlipX(bool flip) { m_FlipX = flip; }
    /// Mirrored top to bottom about the pivot.
    bool flipY() const { return m_FlipY; }
    /// Sets the top-bottom mirroring.
    void SetFlipY(bool flip) { m_FlipY = flip; }

    /// Draws the sprite.
    void Draw(RenderContext& context) override;

private:
    std::shared_ptr<Sprite> m_Sprite;
    Color m_Color = Color::White();
    bool m_FlipX = false;
    bool m_FlipY = false;
};

} // namespace engine
