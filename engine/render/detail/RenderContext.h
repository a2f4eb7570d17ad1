// Drawing calls in world space (through a camera view) and in screen space, over one render device.
#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

#include <glm/vec2.hpp>

#include <span>

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class RenderDevice;
class Sprite;

/// The drawing API every drawer uses: sprite renderers, the tile map, trails, particles and the UI.
/// World calls go through the current view (world units, y up); screen calls take logical pixels with
/// the origin at the bottom-left, y up. Calls draw at once, in call order (later calls on top).
class RenderContext {
public:
    /// Draws into `device`, which must outlive the context.
    explicit RenderContext(RenderDevice& device);

    /// The device drawn into.
    RenderDevice& device() const { return m_Device; }
    /// The logical picture size in pixels.
    glm::vec2 screenSize() const;
    /// Sets the mapping used by the world calls (the camera's view for this frame).
    void SetView(const CameraView& view) { m_View = view; }
    /// The mapping used by the world calls.
    const CameraView& view() const { return m_View; }

    /// A sprite at its own world size, its pivot at `position`, rotated counter-clockwise by `rotationDeg`
    /// and scaled (a negative scale mirrors it), multiplied by `tint`.
    void DrawSprite(Sprite& sprite, glm::vec2 position, float rotationDeg, glm::vec2 scale, const Color& tint,
                    bool flipX = false, bool flipY = false);
    /// A sprite stretched over a world rectangle (edges snapped to whole pixels so neighbours meet exactly).
    void DrawSprite(Sprite& sprite, const Rect& worldRect, const Color& tint = Color::White());
    /// A filled world rectangle.
    void DrawQuad(const Rect& worldRect, const Color& color);
    /// A filled rectangle of `size` centred on `center`, rotated counter-clockwise by `rotationDeg`.
    void DrawQuad(glm::vec2 center, glm::vec2 size, float rotationDeg, const Color& color);
    /// A filled circle in world units.
    void DrawCircle(glm::vec2 center, float radius, const Color& color);
    /// A triangle strip through world points (0,1,2), (1,2,3), ... with one colour per point, blended
    /// across the triangles. Fewer than three points, or a colour count that differs, draws nothing.
    void DrawPolygonStrip(std::span<const glm::vec2> points, std::span<const Color> colors);

    /// A sprite stretched over a screen rectangle, rotated counter-clockwise about `pivot` (in [0, 1] of the rect),
    /// mirrored left to right and/or upside down when asked.
    void DrawSpriteScreen(Sprite& sprite, const Rect& screenRect, const Color& tint = Color::White(),
                          float rotationDeg = 0.0f, glm::vec2 pivot = {0.5f, 0.5f}, bool flipX = false,
                          bool flipY = false);
    /// A filled screen rectangle.
    void DrawQuadScreen(const Rect& screenRect, const Color& color);
    /// A texture made by another engine module (text) stretched over a screen rectangle.
    void DrawTextureScreen(SDL_Texture* texture, const Rect& screenRect, const Color& tint = Color::White());
    /// A surface made by another engine module blended over a screen rectangle, on a device that draws to
    /// a surface (see RenderDevice::drawsToSurface); nothing otherwise. Its alpha is multiplied by the tint's.
    void DrawSurfaceScreen(SDL_Surface* surface, const Rect& screenRect, const Color& tint = Color::White());
    /// True when images go to the device as surfaces (DrawSurfaceScreen) rather than textures.
    bool drawsToSurface() const { return m_ToSurface; }
    /// Limits drawing to a screen rectangle until ClearClip (scroll views).
    void SetClipScreen(const Rect& screenRect);
    /// Draws to the whole picture again.
    void ClearClip();

    /// Number of draw calls issued so far (culled ones excluded).
    int drawCount() const { return m_DrawCount; }

private:
    struct PixelRect;
    PixelRect SnapScreen(const Rect& screenRect) const;
    glm::vec2 ToSdl(glm::vec2 screen) const;
    glm::ivec2 RasterSize(glm::vec2 logicalSize) const;
    bool Visible(glm::vec2 sdlCenter, float radius) const;
    void Blit(Sprite& sprite, glm::vec2 topLeft, glm::vec2 size, glm::vec2 pivot, float rotationDeg,
              bool flipX, bool flipY, const Color& tint);

    RenderDevice& m_Device;
    CameraView m_View;
    float m_OutputScale = 1.0f;
    bool m_BakeTints = false;
    bool m_ToSurface = false;
    int m_DrawCount = 0;
};

} // namespace engine
