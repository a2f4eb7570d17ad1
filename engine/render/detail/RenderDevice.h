// The SDL2 drawing back end: a letterboxed window, or a software renderer on an offscreen surface.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderDeviceDef.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

/// An open SDL renderer with its window or offscreen surface. One device draws one frame at a time:
/// BeginFrame, draw through the SDL renderer (see RenderContext), then SaveScreenshot and/or Present.
/// Opening a window without a display falls back to headless with a warning.
class RenderDevice {
public:
    /// Opens the device; check isOpen() (failures are logged).
    explicit RenderDevice(const RenderDeviceDef& def = {});
    /// Releases the renderer, surface and window, and the sprite textures made for this renderer.
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    /// True when drawing works.
    bool isOpen() const { return m_Renderer != nullptr; }
    /// True when drawing into an offscreen surface.
    bool headless() const { return m_Window == nullptr; }
    /// The picture's size in logical pixels.
    glm::ivec2 logicalSize() const { return {m_Def.logicalWidth, m_Def.logicalHeight}; }
    /// The window's size in screen units (what the player resized it to); none when drawing offscreen.
    std::optional<glm::ivec2> windowSize() const;
    /// The window's (or surface's) drawable size in pixels.
    glm::ivec2 outputSize() const;
    /// Where the picture sits in the output, in output pixels from the top-left (the rest is black bars).
    Rect pictureRect() const;
    /// An output pixel (top-left origin, as window events give it) in logical screen pixels (bottom-left, y up).
    glm::vec2 OutputToScreen(glm::vec2 outputPixel) const;

    /// Clears the whole output to black, then the picture to the background colour.
    void BeginFrame(const Color& background);
    /// Shows the frame in the window (headless: finishes the queued drawing).
    void Present();
    /// Writes the whole output (picture and bars) as PNG; false with a log line on failure.
    bool SaveScreenshot(const std::string& path);
    /// Resizes the window, or the offscreen output as a window resize would (headless: sprite textures are rebuilt).
    void ResizeOutput(int width, int height);

    /// True when the picture is the offscreen surface pixel for pixel (headless, output the logical size).
    /// Images are then blitted straight into it (BlitSurface), because SDL's software renderer blends every
    /// pixel of a texture, while a run-length encoded surface blit copies opaque runs and skips clear ones.
    bool drawsToSurface() const;
    /// Blends `source` (straight alpha; its own colour and alpha modulation apply) into the picture over the
    /// rectangle `dst` (top-left origin), within the renderer's clip; queued renderer drawing is finished first
    /// so the order holds. A `dst` of another size than the source stretches it (nearest pixel). False unless
    /// drawsToSurface().
    bool BlitSurface(SDL_Surface* source, const SDL_Rect& dst);
    /// Writes an opaque colour over a picture rectangle (top-left origin) within the renderer's clip, with
    /// plain stores: SDL's fills stream past the cache, which is slower for a picture that fits in it.
    /// False unless drawsToSurface().
    bool FillOpaque(const SDL_Rect& rect, const Color& color);

    /// The SDL renderer, for engine modules that draw their own textures (text).
    SDL_Renderer* sdl() const { return m_Renderer; }

private:
    bool OpenWindow();
    bool OpenHeadless(int width, int height);
    void CloseRenderer();
    bool ClipToRenderer(SDL_Rect& rect) const;

    RenderDeviceDef m_Def;
    SDL_Window* m_Window = nullptr;
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    bool m_VideoInit = false;
};

} // namespace engine
