// ImageGeometry: plain fills, composed nine-slices and radial triangle fans over SDL.
#include "engine/ui/ImageGeometry.h"

#include "engine/base/Log.h"
#include "engine/render/detail/RenderContext.h"
#include "engine/render/detail/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/ui/detail/UITextureCache.h"

#include <SDL.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {
namespace {

constexpr float kTau = 6.28318530718f;
// Pixels of opaque centre from which a slice is drawn as a straight copy plus four blended bands.
constexpr int kMinSolidCentrePixels = 64 * 64;

// Output pixels per logical pixel, so textures are made as sharp as the window shows them.
float OutputScale(const RenderDevice& dev) {
    const Rect pic = dev.pictureRect();
    return pic.width > 0.0f ? pic.width / static_cast<float>(dev.logicalSize().x) : 1.0f;
}

bool IsSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The sprite's texture at the size, tinted: the software renderer gets the tint baked into a texture of its
// own (modulated copies are several times slower there), other renderers modulate.
SDL_Texture* TextureFor(RenderContext& ctx, Sprite& sprite, glm::vec2 logicalSize, const Color& color) {
    SDL_Renderer* r = ctx.device().sdl();
    if (!r) return nullptr;
    const glm::ivec2 px = glm::max(glm::ivec2(glm::round(logicalSize * OutputScale(ctx.device()))), glm::ivec2(1));
    const bool bake = IsSoftware(r);
    const uint32_t packed = (uint32_t(color.R8()) << 24) | (uint32_t(color.G8()) << 16) | (uint32_t(color.B8()) << 8) |
                            color.A8();
    SDL_Texture* tex = sprite.Texture(r, px, bake ? packed : 0xffffffffu);
    if (!tex) return nullptr;
    const Color mod = bake ? Color::White() : color;
    SDL_SetTextureColorMod(tex, mod.R8(), mod.G8(), mod.B8());
    SDL_SetTextureAlphaMod(tex, mod.A8());
    return tex;
}

// The point where a ray from the centre at `angle` leaves the rectangle.
glm::vec2 EdgePoint(glm::vec2 c, glm::vec2 half, float angle) {
    const glm::vec2 d{std::cos(angle), std::sin(angle)};
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
}

} // namespace

void ImageGeometry::FillRect(RenderContext& ctx, const Rect& r, const Color& color) {
    SDL_Renderer* sdl = ctx.device().sdl();
    if (!sdl || color.a <= 0.0f) return;
    const float h = static_cast<float>(ctx.device().logicalSize().y);
    const int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.x + r.width));
    const int y0 = static_cast<int>(std::lround(h - (r.y + r.height))), y1 = static_cast<int>(std::lround(h - r.y));
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect px{x0, y0, x1 - x0, y1 - y0};
    const bool opaque = color.A8() == 255;
    if (opaque && ctx.drawsToSurface() && ctx.device().FillOpaque(px, color)) return;
    SDL_SetRenderDrawColor(sdl, color.R8(), color.G8(), color.B8(), color.A8());
    if (opaque) SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(sdl, &px);
    if (opaque) SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND); // the device's default
}

namespace {

// The composed slice read back into an encoded surface, for a device that draws to a surface.
SDL_Surface* ReadBack(SDL_Renderer* r, glm::ivec2 px) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, px.x, px.y, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out && SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    if (!out) return nullptr;
    SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(out, 1); // the corners' clear pixels are skipped and the rest copied
    return out;
}

// Draws the nine cells of the sprite into a new target texture of `px` pixels. For a device that draws to a
// surface the result is read back into one; else the texture is kept, noting whether its centre came out
// fully opaque.
UITextureCache::Entry ComposeSlice(SDL_Renderer* r, bool toSurface, Sprite& sprite, glm::ivec2 px, glm::vec4 border,
                                   float scale, const Color& color) {
    UITextureCache::Entry made;
    const glm::vec2 native = glm::vec2(sprite.nativeSize());
    const glm::vec2 size = glm::vec2(px);
    glm::vec4 dst = border * scale; // left, bottom, right, top in target pixels
    if (dst.x + dst.z > size.x) dst *= glm::vec4(size.x / (dst.x + dst.z), 1, size.x / (dst.x + dst.z), 1);
    if (dst.y + dst.w > size.y) dst *= glm::vec4(1, size.y / (dst.y + dst.w), 1, size.y / (dst.y + dst.w));
    // The source is made at the corners' own scale, so they are copied pixel for pixel.
    const glm::ivec2 srcPx = glm::max(glm::ivec2(glm::round(native * scale)), glm::ivec2(1));
    SDL_Texture* src = sprite.Texture(r, srcPx);
    SDL_Texture* target = src ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, px.x, px.y)
                              : nullptr;
    if (!target) {
        Log::Errorf("UI: sliced image of \"{}\" could not be composed: {}", sprite.name(), SDL_GetError());
        return made;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, target);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_SetTextureBlendMode(src, SDL_BLENDMODE_NONE); // the target is clear: copy, do not blend
    SDL_SetTextureColorMod(src, color.R8(), color.G8(), color.B8());
    SDL_SetTextureAlphaMod(src, color.A8());
    const glm::vec2 k = glm::vec2(srcPx) / native;
    // Every cell edge is put on a whole pixel once and shared by the two cells either side of it, so the cells
    // meet exactly at any scale: rounding each cell's place and size apart left one-pixel gaps (the clear
    // target shows through them as dark seams) wherever the scale made the borders fractional.
    auto edges = [](float a, float b, int total) {
        const int lo = std::clamp(static_cast<int>(std::lround(a)), 0, total);
        const int hi = std::clamp(total - static_cast<int>(std::lround(b)), lo, total);
        return std::array<int, 4>{0, lo, hi, total};
    };
    // Columns left to right and rows top to bottom (SDL's y runs down).
    const std::array<int, 4> sx = edges(border.x * k.x, border.z * k.x, srcPx.x);
    const std::array<int, 4> sy = edges(border.w * k.y, border.y * k.y, srcPx.y);
    const std::array<int, 4> dx = edges(dst.x, dst.z, px.x);
    const std::array<int, 4> dy = edges(dst.w, dst.y, px.y);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const SDL_Rect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (s.w > 0 && s.h > 0 && d.w > 0 && d.h > 0) SDL_RenderCopy(r, src, &s, &d);
        }
    SDL_SetTextureBlendMode(src, SDL_BLENDMODE_BLEND);
    if (toSurface) {
        made.surface = ReadBack(r, px);
        SDL_SetRenderTarget(r, previous);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND); // the device's default
        SDL_DestroyTexture(target);
        if (!made.surface)
            Log::Errorf("UI: sliced image of \"{}\" could not be read back: {}", sprite.name(), SDL_GetError());
        made.size = px;
        return made;
    }
    // The centre cell, read back once: when it is solid it can later be copied without blending.
    const SDL_Rect centre{dx[1], dy[1], dx[2] - dx[1], dy[2] - dy[1]};
    // A small centre is not worth four more copies with blend changes: one blended copy of it all costs less.
    if (centre.w > 0 && centre.h > 0 && centre.w * centre.h >= kMinSolidCentrePixels) {
        std::vector<uint32_t> pixels(static_cast<size_t>(centre.w) * static_cast<size_t>(centre.h));
        if (SDL_RenderReadPixels(r, &centre, SDL_PIXELFORMAT_ARGB8888, pixels.data(), centre.w * 4) == 0 &&
            std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return (p >> 24) == 0xff; }))
            made.opaque = centre;
    }
    SDL_SetRenderTarget(r, previous);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND); // the device's default
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    made.texture = target;
    made.size = px;
    return made;
}

} // namespace

void ImageGeometry::DrawSliced(RenderContext& ctx, UITextureCache& cache, Sprite& sprite, const Rect& rect,
                               glm::vec4 border, float borderScale, const Color& color) {
    SDL_Renderer* r = ctx.device().sdl();
    if (!r || rect.width <= 0.0f || rect.height <= 0.0f || color.a <= 0.0f) return;
    const glm::vec2 native = glm::vec2(sprite.nativeSize());
    border = glm::clamp(border, glm::vec4(0.0f), glm::vec4(native.x, native.y, native.x, native.y));
    const float os = OutputScale(ctx.device());
    const float top = static_cast<float>(ctx.device().logicalSize().y) - (rect.y + rect.height);
    const int x0 = static_cast<int>(std::lround(rect.x)), y0 = static_cast<int>(std::lround(top));
    const int x1 = static_cast<int>(std::lround(rect.x + rect.width));
    const int y1 = static_cast<int>(std::lround(top + rect.height));
    if (x1 <= x0 || y1 <= y0) return;
    const glm::ivec2 px = glm::max(glm::ivec2(glm::round(glm::vec2(x1 - x0, y1 - y0) * os)), glm::ivec2(1));
    // Looked up every frame, so the key is the raw bytes of what the slice depends on, not formatted text.
    struct Id {
        const void* sprite;
        glm::ivec2 px;
        glm::vec4 border;
        float scale;
        uint8_t rgba[4];
    } id;
    std::memset(&id, 0, sizeof id); // no stray padding bytes in the key
    id.sprite = &sprite;
    id.px = px;
    id.border = border;
    id.scale = borderScale * os;
    const uint8_t rgba[4] = {color.R8(), color.G8(), color.B8(), color.A8()};
    std::memcpy(id.rgba, rgba, sizeof rgba);
    std::string key = "slice|" + sprite.name() + "|";
    key.append(reinterpret_cast<const char*>(&id), sizeof id);
    const UITextureCache::Entry* e = cache.Get(
        key, [&](SDL_Renderer* rr) {
            return ComposeSlice(rr, cache.toSurface(), sprite, px, border, borderScale * os, color);
        });
    if (e && e->surface) {
        ctx.DrawSurfaceScreen(e->surface, rect);
        return;
    }
    if (!e || !e->texture) return;
    SDL_SetTextureColorMod(e->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(e->texture, 255);
    const SDL_Rect out{x0, y0, x1 - x0, y1 - y0};
    const SDL_Rect& o = e->opaque;
    if (o.w <= 0 || o.h <= 0) {
        SDL_SetTextureBlendMode(e->texture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(r, e->texture, nullptr, &out);
        return;
    }
    // The solid centre copied straight, then the four bands around it blended.
    const int w = e->size.x, h = e->size.y;
    const SDL_Rect parts[5] = {o, {0, 0, w, o.y}, {0, o.y + o.h, w, h - o.y - o.h}, {0, o.y, o.x, o.h},
                               {o.x + o.w, o.y, w - o.x - o.w, o.h}};
    // The parts' edges are mapped to whole pixels of the output, so neighbouring parts share them.
    auto mapX = [&](int v) { return out.x + static_cast<int>(std::lround(static_cast<double>(v) * out.w / w)); };
    auto mapY = [&](int v) { return out.y + static_cast<int>(std::lround(static_cast<double>(v) * out.h / h)); };
    for (int i = 0; i < 5; ++i) {
        const SDL_Rect& s = parts[i];
        if (s.w <= 0 || s.h <= 0) continue;
        SDL_SetTextureBlendMode(e->texture, i == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_Rect d{mapX(s.x), mapY(s.y), mapX(s.x + s.w) - mapX(s.x), mapY(s.y + s.h) - mapY(s.y)};
        if (d.w > 0 && d.h > 0) SDL_RenderCopy(r, e->texture, &s, &d);
    }
    SDL_SetTextureBlendMode(e->texture, SDL_BLENDMODE_BLEND);
}

void ImageGeometry::DrawRadial(RenderContext& ctx, Sprite* sprite, const Rect& rect, float amount, int origin,
                               bool clockwise, const Color& color) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    SDL_Renderer* r = ctx.device().sdl();
    if (!r || amount <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f || color.a <= 0.0f) return;
    SDL_Texture* tex = sprite ? TextureFor(ctx, *sprite, rect.size(), Color::White()) : nullptr;
    const glm::vec2 c = rect.center(), half = rect.size() * 0.5f;
    const float start = (static_cast<float>((origin % 4 + 4) % 4) - 1.0f) * (kTau / 4.0f); // bottom = -90 deg
    const float dir = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * kTau;
    // The outline between two corners is straight, so start, the corners passed and the end are exact.
    std::vector<float> angles{0.0f};
    for (glm::vec2 corner : {glm::vec2(half.x, half.y), glm::vec2(-half.x, half.y), glm::vec2(-half.x, -half.y),
                             glm::vec2(half.x, -half.y)}) {
        float rel = std::fmod((std::atan2(corner.y, corner.x) - start) * dir, kTau);
        if (rel < 0.0f) rel += kTau;
        if (rel > 0.0f && rel < sweep) angles.push_back(rel);
    }
    std::sort(angles.begin(), angles.end());
    angles.push_back(sweep);
    const float h = static_cast<float>(ctx.device().logicalSize().y);
    const SDL_Color sc{color.R8(), color.G8(), color.B8(), color.A8()};
    auto vertex = [&](glm::vec2 p) {
        const glm::vec2 uv{(p.x - rect.x) / rect.width, 1.0f - (p.y - rect.y) / rect.height};
        return SDL_Vertex{{p.x, h - p.y}, sc, {uv.x, uv.y}};
    };
    std::vector<SDL_Vertex> verts{vertex(c)};
    for (float a : angles) verts.push_back(vertex(EdgePoint(c, half, start + dir * a)));
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(verts.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(r, tex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

} // namespace engine
