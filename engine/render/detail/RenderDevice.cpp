// Opening SDL's renderer on a window or an offscreen surface, letterboxing, and PNG screenshots.
#include "engine/render/detail/RenderDevice.h"

#include "engine/render/WindowFit.h"

#include "engine/base/Log.h"
#include "engine/render/Sprites.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

// A variable that is set but empty counts as absent, so DISPLAY="" with no WAYLAND_DISPLAY gives
// false.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// A driver named in the environment wins over the constructor's own choices: it skips both the
// no-display fallback and the offscreen driver hint.
bool ExplicitVideoDriver() {
    const char* d = std::getenv("SDL_VIDEODRIVER");
    return d && *d;
}

// Rows of an ARGB8888 surface filled with one pixel value (the surface is unlocked and not RLE).
void FillRows(SDL_Surface* surface, const SDL_Rect& r, uint32_t argb) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        // The pitch is in bytes and may be larger than width * 4, so the row start is found on a
        // byte pointer before the cast. Nothing is clipped here: callers pass a rectangle that
        // already lies inside the surface.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        std::fill_n(row + r.x, r.w, argb);
    }
}

} // namespace

RenderDevice::RenderDevice(const RenderDeviceDef& def) : m_Def(def) {
    // Both logical sides stay at least 1 because pictureRect divides by them.
    m_Def.logicalWidth = std::max(1, m_Def.logicalWidth);
    m_Def.logicalHeight = std::max(1, m_Def.logicalHeight);
    // PNG sprites and screenshots; SVGs go through librsvg.
    IMG_Init(IMG_INIT_PNG);

    // Starts from the request and can only turn true below, when no display is found or SDL's
    // video fails.
    bool headless = m_Def.headless;
    if (!headless && !HasDisplay() && !ExplicitVideoDriver()) {
        Log::Warning("No display found: drawing offscreen instead of in a window");
        headless = true;
    }
    // With no window wanted, SDL's video (still used for events and timing) must not try to reach a display.
    if (headless && !ExplicitVideoDriver() && SDL_WasInit(SDL_INIT_VIDEO) == 0)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen,dummy");
    // Success is remembered so that the destructor quits the subsystem only if this object started
    // it. A failure when already headless is passed over quietly, and the offscreen surface is
    // still tried.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        m_VideoInit = true;
    } else if (!headless) {
        Log::Warningf("SDL video failed ({}): drawing offscreen instead of in a window", SDL_GetError());
        headless = true;
    }

    // A failed window falls through to the offscreen surface. If that fails too, m_Renderer stays
    // null, which BeginFrame, Present and SaveScreenshot check for.
    if (!headless && OpenWindow()) return;
    // Each side falls back on its own: an output of 1920 x 0 with a 640 x 360 picture opens a 1920
    // x 360 surface.
    const int w = m_Def.outputWidth > 0 ? m_Def.outputWidth : m_Def.logicalWidth;
    const int h = m_Def.outputHeight > 0 ? m_Def.outputHeight : m_Def.logicalHeight;
    OpenHeadless(w, h);
}

RenderDevice::~RenderDevice() {
    // The renderer goes before the window it draws to, and the video subsystem goes last.
    CloseRenderer();
    if (m_Window) SDL_DestroyWindow(m_Window);
    if (m_VideoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::optional<glm::ivec2> RenderDevice::windowSize() const {
    // None when drawing offscreen. The size is in window units, which on a high-DPI display can be
    // smaller than the pixels outputSize reports.
    if (!m_Window) return std::nullopt;
    int w = 0, h = 0;
    SDL_GetWindowSize(m_Window, &w, &h);
    return glm::ivec2(w, h);
}

bool RenderDevice::OpenWindow() {
    SDL_Rect usable;
    // Only the first display is asked. Without fitting, or when the query fails, the requested
    // window size is used as it stands.
    if (m_Def.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        // Both sides must be positive to count as a remembered size; 800 x 0 is treated as none.
        const std::optional<glm::ivec2> wanted =
            m_Def.windowWidth > 0 && m_Def.windowHeight > 0
                ? std::optional<glm::ivec2>(glm::ivec2(m_Def.windowWidth, m_Def.windowHeight))
                : std::nullopt;
        const glm::ivec2 size = WindowFit::Choose({m_Def.logicalWidth, m_Def.logicalHeight}, {usable.w, usable.h}, wanted);
        m_Def.windowWidth = size.x;
        m_Def.windowHeight = size.y;
    }
    m_Window = SDL_CreateWindow(m_Def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, m_Def.windowWidth), std::max(1, m_Def.windowHeight),
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_Window) {
        Log::Warningf("Could not open a window ({}): drawing offscreen", SDL_GetError());
        return false;
    }
    // SDL reads this hint when a texture is created, so it is set before this renderer has any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The first try leaves the choice of driver to SDL; the second asks for the software renderer
    // by name.
    m_Renderer = SDL_CreateRenderer(m_Window, -1, 0);
    if (!m_Renderer) m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_Renderer) {
        Log::Errorf("Could not create a renderer for the window: {}", SDL_GetError());
        // m_Window must be null again before the offscreen fallback, since drawsToSurface, Present
        // and ResizeOutput take a window pointer to mean windowed drawing.
        SDL_DestroyWindow(m_Window);
        m_Window = nullptr;
        return false;
    }
    // SDL keeps the logical picture whole and centred on every resize, with black bars around it.
    SDL_RenderSetLogicalSize(m_Renderer, m_Def.logicalWidth, m_Def.logicalHeight);
    // SDL's default mode overwrites pixels; untextured shapes need blending for their alpha to
    // show.
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    return true;
}

bool RenderDevice::OpenHeadless(int width, int height) {
    m_Surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                               SDL_PIXELFORMAT_ARGB8888);
    if (!m_Surface) {
        Log::Errorf("Could not create the offscreen surface: {}", SDL_GetError());
        return false;
    }
    // The renderer draws straight into m_Surface without owning it, so the surface has to outlive
    // it; CloseRenderer frees them in that order.
    m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
    if (!m_Renderer) {
        Log::Errorf("Could not create the software renderer: {}", SDL_GetError());
        SDL_FreeSurface(m_Surface);
        m_Surface = nullptr;
        return false;
    }
    SDL_RenderSetLogicalSize(m_Renderer, m_Def.logicalWidth, m_Def.logicalHeight);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    return true;
}

void RenderDevice::CloseRenderer() {
    if (m_Renderer) {
        // Textures belong to their renderer; sprites rebuild them on the next draw.
        Sprites::ReleaseTextures(m_Renderer);
        SDL_DestroyRenderer(m_Renderer);
        m_Renderer = nullptr;
    }
    if (m_Surface) {
        SDL_FreeSurface(m_Surface);
        m_Surface = nullptr;
    }
}

glm::ivec2 RenderDevice::outputSize() const {
    // Without a renderer the size stays 0 x 0, which makes pictureRect empty and OutputToScreen
    // return the origin.
    int w = 0;
    int h = 0;
    if (m_Renderer) SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    return {w, h};
}

Rect RenderDevice::pictureRect() const {
    const glm::ivec2 out = outputSize();
    // The smaller ratio keeps the whole picture visible. A 320 x 180 picture in a 1000 x 600
    // output gets min(3.125, 3.33) = 3.125, so it is 1000 x 562.5 and starts at (0, 18.75).
    const float scale = std::min(static_cast<float>(out.x) / m_Def.logicalWidth,
                                 static_cast<float>(out.y) / m_Def.logicalHeight);
    const float w = m_Def.logicalWidth * scale;
    const float h = m_Def.logicalHeight * scale;
    return {(out.x - w) * 0.5f, (out.y - h) * 0.5f, w, h};
}

glm::vec2 RenderDevice::OutputToScreen(glm::vec2 outputPixel) const {
    const Rect pic = pictureRect();
    if (pic.width <= 0.0f || pic.height <= 0.0f) return {0.0f, 0.0f};
    const float scale = pic.width / m_Def.logicalWidth;
    // Removes the bar offset, then the scale, then flips y to point up. With a 320 x 180 picture
    // in a 1000 x 600 output, pixel (250, 100) becomes (80, 26) and returns (80, 154). Pixels in
    // the bars give values outside the picture; they are not clamped.
    const glm::vec2 logical = (outputPixel - pic.min()) / scale;
    return {logical.x, m_Def.logicalHeight - logical.y};
}

void RenderDevice::BeginFrame(const Color& background) {
    if (!m_Renderer) return;
    if (drawsToSurface() && !SDL_GetRenderTarget(m_Renderer)) {
        // Straight into the surface, ignoring the clip as SDL's clear does; drawing queued before goes first.
        SDL_RenderFlush(m_Renderer);
        FillRows(m_Surface, {0, 0, m_Surface->w, m_Surface->h},
                 SDL_MapRGBA(m_Surface->format, background.R8(), background.G8(), background.B8(), 255));
        return;
    }
    const glm::ivec2 out = outputSize();
    const Rect pic = pictureRect();
    // Half a pixel of slack absorbs float rounding in the scaled size.
    if (pic.width >= out.x - 0.5f && pic.height >= out.y - 0.5f) {
        // No bars: one clear does it.
        SDL_SetRenderDrawColor(m_Renderer, background.R8(), background.G8(), background.B8(), 255);
        SDL_RenderClear(m_Renderer);
        return;
    }
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_Renderer);  // the whole output, bars included
    SDL_SetRenderDrawColor(m_Renderer, background.R8(), background.G8(), background.B8(), 255);
    // The fill should replace the black just cleared, not mix with it; blending is restored
    // afterwards for the drawing calls that rely on it.
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(m_Renderer, nullptr);  // the picture only
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
}

bool RenderDevice::drawsToSurface() const {
    // Direct pixel access needs one logical pixel per surface pixel, so an offscreen output of any
    // other size goes through the renderer.
    return m_Surface && !m_Window && m_Surface->w == m_Def.logicalWidth && m_Surface->h == m_Def.logicalHeight;
}

// Shrinks `rect` in place to the part inside both the surface and the renderer's clip, and returns
// false when nothing is left. With a clip of x 100 to 300, a rectangle from x 50 to 150 becomes
// 100 to 150. Call it only when drawsToSurface holds, as it reads m_Surface.
bool RenderDevice::ClipToRenderer(SDL_Rect& rect) const {
    SDL_Rect bounds{0, 0, m_Surface->w, m_Surface->h};
    if (SDL_RenderIsClipEnabled(m_Renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(m_Renderer, &clip);
        if (!SDL_IntersectRect(&bounds, &clip, &bounds)) return false;
    }
    return SDL_IntersectRect(&rect, &bounds, &rect) == SDL_TRUE;
}

bool RenderDevice::BlitSurface(SDL_Surface* source, const SDL_Rect& dst) {
    // A render target (a slice being composed) takes the renderer's drawing; the picture is not it.
    if (!source || !drawsToSurface() || SDL_GetRenderTarget(m_Renderer)) return false;
    // Queued renderer commands must reach the surface before this direct write, or earlier drawing
    // would land on top of it.
    SDL_RenderFlush(m_Renderer);
    SDL_Rect clip = dst;
    if (!ClipToRenderer(clip)) return true; // wholly clipped away: nothing to draw
    // The clip limits the target instead of trimming `dst`, because a smaller `dst` would change
    // the scale of a stretched copy.
    SDL_SetClipRect(m_Surface, &clip);
    SDL_Rect at = dst; // SDL writes the clipped rectangle back
    const bool whole = dst.w == source->w && dst.h == source->h;
    const int rc = whole ? SDL_BlitSurface(source, nullptr, m_Surface, &at)
                         : SDL_BlitScaled(source, nullptr, m_Surface, &at);
    SDL_SetClipRect(m_Surface, nullptr);
    if (rc != 0) Log::Errorf("Blit into the picture failed: {}", SDL_GetError());
    return rc == 0;
}

bool RenderDevice::FillOpaque(const SDL_Rect& rect, const Color& color) {
    // False means nothing was drawn and the caller has to fill some other way; true is returned
    // even when the clip hides the whole rectangle. The colour's alpha is ignored.
    if (!drawsToSurface() || SDL_GetRenderTarget(m_Renderer)) return false;
    SDL_RenderFlush(m_Renderer);
    SDL_Rect r = rect;
    if (ClipToRenderer(r)) FillRows(m_Surface, r, SDL_MapRGBA(m_Surface->format, color.R8(), color.G8(), color.B8(), 255));
    return true;
}

void RenderDevice::Present() {
    if (!m_Renderer) return;
    // Offscreen there is nothing to show, but the flush makes the surface's pixels complete.
    if (m_Window) SDL_RenderPresent(m_Renderer);
    else SDL_RenderFlush(m_Renderer);
}

bool RenderDevice::SaveScreenshot(const std::string& path) {
    if (!m_Renderer) {
        Log::Errorf("Screenshot {} not written: no renderer", path);
        return false;
    }
    SDL_RenderFlush(m_Renderer);
    int rc = 0;
    if (m_Surface) {
        rc = IMG_SavePNG(m_Surface, path.c_str());
    } else {
        // Read the whole window, bars included: drop the logical mapping for the read, then restore it.
        const glm::ivec2 out = outputSize();
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, out.x, out.y, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!shot) {
            Log::Errorf("Screenshot {} not written: {}", path, SDL_GetError());
            return false;
        }
        SDL_RenderSetLogicalSize(m_Renderer, 0, 0);
        SDL_RenderSetViewport(m_Renderer, nullptr);
        rc = SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
        // Restored before the result is checked, so a failed read does not leave the renderer
        // without its letterboxing.
        SDL_RenderSetLogicalSize(m_Renderer, m_Def.logicalWidth, m_Def.logicalHeight);
        if (rc == 0) rc = IMG_SavePNG(shot, path.c_str());
        SDL_FreeSurface(shot);
    }
    if (rc != 0) {
        Log::Errorf("Screenshot {} not written: {}", path, SDL_GetError());
        return false;
    }
    return true;
}

void RenderDevice::ResizeOutput(int width, int height) {
    if (m_Window) {
        SDL_SetWindowSize(m_Window, std::max(1, width), std::max(1, height));
        // GL drawables take their new size at the next present; show one empty frame so the next is whole.
        BeginFrame(Color::Black());
        SDL_RenderPresent(m_Renderer);
        return;
    }
    // An offscreen surface cannot change size, so it and its renderer are replaced. Pointers to
    // the old renderer or its textures are invalid afterwards, and the new surface holds none of
    // the old picture.
    CloseRenderer();
    OpenHeadless(width, height);
}

} // namespace engine
