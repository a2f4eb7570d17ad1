// Drawing sprites, quads, circles and strips through SDL's renderer.
#include "engine/render/detail/RenderContext.h"

#include "engine/render/detail/RenderDevice.h"
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

/// A rectangle in SDL's logical coordinates (top-left origin) with whole-pixel edges.
struct RenderContext::PixelRect {
    int x, y, w, h;
};

namespace {

SDL_Color ToSdlColor(const Color& c) { return {c.R8(), c.G8(), c.B8(), c.A8()}; }

// 0xRRGGBBAA, as sprites key their tinted copies.
uint32_t PackedTint(const Color& c) {
    return (uint32_t(c.R8()) << 24) | (uint32_t(c.G8()) << 16) | (uint32_t(c.B8()) << 8) | c.A8();
}

bool IsUpright(float rotationDeg) {
    const float r = std::fmod(rotationDeg, 360.0f);
    return std::abs(r) < 0.01f || std::abs(std::abs(r) - 360.0f) < 0.01f;
}

// The number of quarter turns (1 to 3) when the angle is one, else 0.
int QuarterTurns(float rotationDeg) {
    const float r = std::fmod(std::fmod(rotationDeg, 360.0f) + 360.0f, 360.0f);
    for (int k = 1; k <= 3; ++k)
        if (std::abs(r - 90.0f * static_cast<float>(k)) < 0.01f) return k;
    return 0;
}

} // namespace

RenderContext::RenderContext(RenderDevice& device) : m_Device(device) {
    m_View.screenSize = glm::vec2(device.logicalSize());
    // Sprites are rasterised for the output's real pixels, so a scaled window still shows them sharp.
    const Rect pic = device.pictureRect();
    if (pic.width > 0.0f) m_OutputScale = pic.width / device.logicalSize().x;
    // The software renderer's colour-modulated blits are several times slower than plain ones, so there
    // each tint gets its own cached texture; GPU renderers modulate for free.
    SDL_RendererInfo info;
    if (device.sdl() && SDL_GetRendererInfo(device.sdl(), &info) == 0)
        m_BakeTints = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    m_ToSurface = device.drawsToSurface();
}

glm::vec2 RenderContext::screenSize() const { return glm::vec2(m_Device.logicalSize()); }

glm::vec2 RenderContext::ToSdl(glm::vec2 screen) const { return {screen.x, m_Device.logicalSize().y - screen.y}; }

RenderContext::PixelRect RenderContext::SnapScreen(const Rect& r) const {
    const float h = static_cast<float>(m_Device.logicalSize().y);
    const int x0 = static_cast<int>(std::lround(r.x));
    const int x1 = static_cast<int>(std::lround(r.x + r.width));
    const int top = static_cast<int>(std::lround(h - (r.y + r.height)));
    const int bottom = static_cast<int>(std::lround(h - r.y));
    return {x0, top, x1 - x0, bottom - top};
}

glm::ivec2 RenderContext::RasterSize(glm::vec2 logicalSize) const {
    return glm::max(glm::ivec2(glm::round(logicalSize * m_OutputScale)), glm::ivec2(1, 1));
}

bool RenderContext::Visible(glm::vec2 sdlCenter, float radius) const {
    const glm::vec2 s = screenSize();
    return sdlCenter.x + radius >= 0.0f && sdlCenter.y + radius >= 0.0f && sdlCenter.x - radius <= s.x &&
           sdlCenter.y - radius <= s.y;
}

void RenderContext::Blit(Sprite& sprite, glm::vec2 topLeft, glm::vec2 size, glm::vec2 pivot, float rotationDeg,
                         bool flipX, bool flipY, const Color& tint) {
    SDL_Renderer* r = m_Device.sdl();
    if (!r || tint.a <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return;
    const bool upright = IsUpright(rotationDeg) && !flipX && !flipY;
    // Upright images land on whole pixels with their edges rounded (not their corner and size apart), so
    // neighbouring cells meet without a gap or an overlap, as the tile map's cells do.
    const int x0 = static_cast<int>(std::lround(topLeft.x)), y0 = static_cast<int>(std::lround(topLeft.y));
    const SDL_Rect snapped{x0, y0, static_cast<int>(std::lround(topLeft.x + size.x)) - x0,
                           static_cast<int>(std::lround(topLeft.y + size.y)) - y0};
    if (upright && (snapped.w <= 0 || snapped.h <= 0)) return;
    const glm::vec2 snappedSize(static_cast<float>(snapped.w), static_cast<float>(snapped.h));
    if (m_ToSurface && upright) {
        // Pixel for pixel into the picture, the tint baked into the cached surface (SDL cannot encode a
        // modulated blit). Turned or mirrored images still go through the renderer's texture copy.
        SDL_Surface* surface = sprite.Surface(RasterSize(snappedSize), PackedTint(tint));
        if (surface && m_Device.BlitSurface(surface, snapped)) ++m_DrawCount;
        return;
    }
    // A quarter-turned image (a cannon's floor turned with it) covers a rectangle with straight edges too: those
    // edges are rounded to whole pixels like an upright one's, so it meets its upright neighbours exactly.
    const int quarters = upright || flipX || flipY ? 0 : QuarterTurns(rotationDeg);
    if (quarters != 0) {
        const glm::vec2 pivotAt = topLeft + glm::vec2(pivot.x * size.x, (1.0f - pivot.y) * size.y);
        const glm::vec2 corners[4] = {topLeft, topLeft + glm::vec2(size.x, 0.0f), topLeft + size,
                                      topLeft + glm::vec2(0.0f, size.y)};
        // Turned counter-clockwise on a y-up screen is clockwise on SDL's y-down one: (x, y) -> (y, -x) per turn.
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (glm::vec2 c : corners) {
            glm::vec2 d = c - pivotAt;
            for (int k = 0; k < quarters; ++k) d = glm::vec2(d.y, -d.x);
            lo = glm::min(lo, pivotAt + d);
            hi = glm::max(hi, pivotAt + d);
        }
        const int bx0 = static_cast<int>(std::lround(lo.x)), by0 = static_cast<int>(std::lround(lo.y));
        const int bx1 = static_cast<int>(std::lround(hi.x)), by1 = static_cast<int>(std::lround(hi.y));
        if (bx1 <= bx0 || by1 <= by0) return;
        const glm::vec2 box(static_cast<float>(bx1 - bx0), static_cast<float>(by1 - by0));
        const glm::vec2 turnedSize = quarters == 2 ? box : glm::vec2(box.y, box.x);
        if (m_ToSurface) {
            // The pixels turned once and cached, then copied like an upright image: SDL's turned copies leave
            // their edge pixels half covered.
            SDL_Surface* surface = sprite.Surface(RasterSize(turnedSize), PackedTint(tint), quarters);
            const SDL_Rect at{bx0, by0, bx1 - bx0, by1 - by0};
            if (surface && m_Device.BlitSurface(surface, at)) ++m_DrawCount;
            return;
        }
        SDL_Texture* turned = m_BakeTints ? sprite.Texture(r, RasterSize(turnedSize), PackedTint(tint))
                                          : sprite.Texture(r, RasterSize(turnedSize));
        if (!turned) return;
        const Color mod = m_BakeTints ? Color::White() : tint;
        SDL_SetTextureColorMod(turned, mod.R8(), mod.G8(), mod.B8());
        SDL_SetTextureAlphaMod(turned, mod.A8());
        ++m_DrawCount;
        const glm::vec2 middle(0.5f * static_cast<float>(bx0 + bx1), 0.5f * static_cast<float>(by0 + by1));
        const SDL_FRect dst{middle.x - turnedSize.x / 2, middle.y - turnedSize.y / 2, turnedSize.x, turnedSize.y};
        const SDL_FPoint centre{turnedSize.x / 2, turnedSize.y / 2};
        SDL_RenderCopyExF(r, turned, nullptr, &dst, -90.0 * quarters, &centre, SDL_FLIP_NONE);
        return;
    }
    const glm::ivec2 raster = RasterSize(upright ? snappedSize : size);
    SDL_Texture* texture = nullptr;
    if (m_BakeTints) {
        texture = sprite.Texture(r, raster, PackedTint(tint));
        if (!texture) return;
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    } else {
        texture = sprite.Texture(r, raster);
        if (!texture) return;
        SDL_SetTextureColorMod(texture, tint.R8(), tint.G8(), tint.B8());
        SDL_SetTextureAlphaMod(texture, tint.A8());
    }
    ++m_DrawCount;
    if (upright) {
        // Whole-pixel placement keeps the copy an unscaled blit in the software renderer.
        SDL_RenderCopy(r, texture, nullptr, &snapped);
        return;
    }
    const SDL_FRect dst{topLeft.x, topLeft.y, size.x, size.y};
    const SDL_FPoint center{pivot.x * size.x, (1.0f - pivot.y) * size.y};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise on a y-down screen; our angles turn counter-clockwise with y up.
    SDL_RenderCopyExF(r, texture, nullptr, &dst, -rotationDeg, &center, static_cast<SDL_RendererFlip>(flip));
}

void RenderContext::DrawSprite(Sprite& sprite, glm::vec2 position, float rotationDeg, glm::vec2 scale,
                               const Color& tint, bool flipX, bool flipY) {
    if (scale.x < 0.0f) flipX = !flipX;
    if (scale.y < 0.0f) flipY = !flipY;
    const glm::vec2 size = sprite.worldSize() * glm::abs(scale) * m_View.PixelsPerUnit();
    glm::vec2 pivot = sprite.pivot();
    if (flipX) pivot.x = 1.0f - pivot.x;  // mirrored about the pivot, as the image is
    if (flipY) pivot.y = 1.0f - pivot.y;
    const glm::vec2 anchor = ToSdl(m_View.WorldToScreen(position));
    if (!Visible(anchor, size.x + size.y)) return;
    const glm::vec2 topLeft{anchor.x - pivot.x * size.x, anchor.y - (1.0f - pivot.y) * size.y};
    Blit(sprite, topLeft, size, pivot, rotationDeg, flipX, flipY, tint);
}

void RenderContext::DrawSprite(Sprite& sprite, const Rect& worldRect, const Color& tint) {
    const glm::vec2 lo = m_View.WorldToScreen(worldRect.min());
    const glm::vec2 hi = m_View.WorldToScreen(worldRect.max());
    DrawSpriteScreen(sprite, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, tint);
}

void RenderContext::DrawSpriteScreen(Sprite& sprite, const Rect& screenRect, const Color& tint, float rotationDeg,
                                     glm::vec2 pivot, bool flipX, bool flipY) {
    const PixelRect p = SnapScreen(screenRect);
    if (p.w <= 0 || p.h <= 0) return;
    const glm::vec2 size{static_cast<float>(p.w), static_cast<float>(p.h)};
    const glm::vec2 topLeft{static_cast<float>(p.x), static_cast<float>(p.y)};
    if (!Visible(topLeft + size * 0.5f, size.x + size.y)) return;
    Blit(sprite, topLeft, size, pivot, rotationDeg, flipX, flipY, tint);
}

void RenderContext::DrawQuad(const Rect& worldRect, const Color& color) {
    const glm::vec2 lo = m_View.WorldToScreen(worldRect.min());
    const glm::vec2 hi = m_View.WorldToScreen(worldRect.max());
    DrawQuadScreen({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, color);
}

void RenderContext::DrawQuadScreen(const Rect& screenRect, const Color& color) {
    SDL_Renderer* r = m_Device.sdl();
    if (!r || color.a <= 0.0f) return;
    const PixelRect p = SnapScreen(screenRect);
    if (p.w <= 0 || p.h <= 0) return;
    // Two triangles: SDL's software rectangle fills are several times slower for many small rectangles.
    const SDL_Color c = ToSdlColor(color);
    const float x0 = static_cast<float>(p.x), y0 = static_cast<float>(p.y);
    const float x1 = static_cast<float>(p.x + p.w), y1 = static_cast<float>(p.y + p.h);
    const SDL_Vertex verts[4] = {{{x0, y0}, c, {0, 0}}, {{x1, y0}, c, {0, 0}}, {{x0, y1}, c, {0, 0}}, {{x1, y1}, c, {0, 0}}};
    static const int indices[6] = {0, 1, 2, 1, 2, 3};
    SDL_RenderGeometry(r, nullptr, verts, 4, indices, 6);
    ++m_DrawCount;
}

void RenderContext::DrawQuad(glm::vec2 center, glm::vec2 size, float rotationDeg, const Color& color) {
    const float rad = glm::radians(rotationDeg);
    const glm::vec2 right = glm::vec2(std::cos(rad), std::sin(rad)) * (size.x * 0.5f);
    const glm::vec2 up = glm::vec2(-std::sin(rad), std::cos(rad)) * (size.y * 0.5f);
    // Strip order: bottom-left, bottom-right, top-left, top-right.
    const glm::vec2 pts[4] = {center - right - up, center + right - up, center - right + up, center + right + up};
    const Color colors[4] = {color, color, color, color};
    DrawPolygonStrip(pts, colors);
}

void RenderContext::DrawCircle(glm::vec2 center, float radius, const Color& color) {
    SDL_Renderer* r = m_Device.sdl();
    const float radiusPx = radius * m_View.PixelsPerUnit();
    if (!r || color.a <= 0.0f || radiusPx <= 0.0f) return;
    const glm::vec2 c = ToSdl(m_View.WorldToScreen(center));
    if (!Visible(c, radiusPx)) return;
    // Enough segments that the rim looks round at its size on screen.
    const int segments = std::clamp(static_cast<int>(radiusPx * 0.5f), 12, 72);
    std::vector<SDL_Vertex> verts(segments + 1);
    std::vector<int> indices;
    indices.reserve(segments * 3);
    const SDL_Color sc = ToSdlColor(color);
    verts[0] = {{c.x, c.y}, sc, {0.0f, 0.0f}};
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * static_cast<float>(M_PI) * i / segments;
        verts[i + 1] = {{c.x + std::cos(a) * radiusPx, c.y - std::sin(a) * radiusPx}, sc, {0.0f, 0.0f}};
        indices.insert(indices.end(), {0, i + 1, (i + 1) % segments + 1});
    }
    SDL_RenderGeometry(r, nullptr, verts.data(), static_cast<int>(verts.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++m_DrawCount;
}

void RenderContext::DrawPolygonStrip(std::span<const glm::vec2> points, std::span<const Color> colors) {
    SDL_Renderer* r = m_Device.sdl();
    if (!r || points.size() < 3 || colors.size() != points.size()) return;
    std::vector<SDL_Vertex> verts(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 p = ToSdl(m_View.WorldToScreen(points[i]));
        verts[i] = {{p.x, p.y}, ToSdlColor(colors[i]), {0.0f, 0.0f}};
    }
    std::vector<int> indices;
    indices.reserve((points.size() - 2) * 3);
    for (int i = 0; i + 2 < static_cast<int>(points.size()); ++i) indices.insert(indices.end(), {i, i + 1, i + 2});
    SDL_RenderGeometry(r, nullptr, verts.data(), static_cast<int>(verts.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++m_DrawCount;
}

void RenderContext::DrawTextureScreen(SDL_Texture* texture, const Rect& screenRect, const Color& tint) {
    SDL_Renderer* r = m_Device.sdl();
    if (!r || !texture || tint.a <= 0.0f) return;
    const PixelRect p = SnapScreen(screenRect);
    if (p.w <= 0 || p.h <= 0) return;
    const SDL_Rect dst{p.x, p.y, p.w, p.h};
    SDL_SetTextureColorMod(texture, tint.R8(), tint.G8(), tint.B8());
    SDL_SetTextureAlphaMod(texture, tint.A8());
    SDL_RenderCopy(r, texture, nullptr, &dst);
    ++m_DrawCount;
}

void RenderContext::DrawSurfaceScreen(SDL_Surface* surface, const Rect& screenRect, const Color& tint) {
    if (!m_ToSurface || !surface || tint.a <= 0.0f) return;
    const PixelRect p = SnapScreen(screenRect);
    if (p.w <= 0 || p.h <= 0) return;
    // SDL cannot encode a modulated blit: a faded surface is blended pixel by pixel until drawn plain again.
    SDL_SetSurfaceColorMod(surface, tint.R8(), tint.G8(), tint.B8());
    SDL_SetSurfaceAlphaMod(surface, tint.A8());
    if (m_Device.BlitSurface(surface, {p.x, p.y, p.w, p.h})) ++m_DrawCount;
}

void RenderContext::SetClipScreen(const Rect& screenRect) {
    if (!m_Device.sdl()) return;
    const PixelRect p = SnapScreen(screenRect);
    const SDL_Rect rect{p.x, p.y, std::max(0, p.w), std::max(0, p.h)};
    SDL_RenderSetClipRect(m_Device.sdl(), &rect);
}

void RenderContext::ClearClip() {
    if (m_Device.sdl()) SDL_RenderSetClipRect(m_Device.sdl(), nullptr);
}

} // namespace engine
