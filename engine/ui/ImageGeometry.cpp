// ImageGeometry: nine-slice copies and radial triangle fans over SDL.
#include "engine/ui/ImageGeometry.h"

#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr float kTau = 6.28318530718f;

// Output pixels per logical pixel, so textures are made as sharp as the window shows them.
float OutputScale(const RenderDevice& dev) {
    const Rect pic = dev.pictureRect();
    return pic.width > 0.0f ? pic.width / static_cast<float>(dev.logicalSize().x) : 1.0f;
}

SDL_Texture* TextureFor(RenderContext& ctx, Sprite& sprite, glm::vec2 logicalSize, const Color& color) {
    SDL_Renderer* r = ctx.device().sdl();
    if (!r) return nullptr;
    const glm::ivec2 px = glm::max(glm::ivec2(glm::round(logicalSize * OutputScale(ctx.device()))), glm::ivec2(1));
    SDL_Texture* tex = sprite.Texture(r, px);
    if (!tex) return nullptr;
    SDL_SetTextureColorMod(tex, color.R8(), color.G8(), color.B8());
    SDL_SetTextureAlphaMod(tex, color.A8());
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

void ImageGeometry::DrawSliced(RenderContext& ctx, Sprite& sprite, const Rect& rect, glm::vec4 border,
                               float borderScale, const Color& color) {
    if (rect.width <= 0.0f || rect.height <= 0.0f || color.a <= 0.0f) return;
    const glm::vec2 native = glm::vec2(sprite.nativeSize());
    border = glm::clamp(border, glm::vec4(0.0f), glm::vec4(native.x, native.y, native.x, native.y));
    glm::vec4 dst = border * borderScale; // left, bottom, right, top on screen
    if (dst.x + dst.z > rect.width) dst *= glm::vec4(rect.width / (dst.x + dst.z), 1, rect.width / (dst.x + dst.z), 1);
    if (dst.y + dst.w > rect.height)
        dst *= glm::vec4(1, rect.height / (dst.y + dst.w), 1, rect.height / (dst.y + dst.w));
    // The texture is made at the corners' own scale, so they are copied pixel for pixel.
    SDL_Texture* tex = TextureFor(ctx, sprite, native * borderScale, color);
    if (!tex) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const glm::vec2 k{tw / native.x, th / native.y};
    // Columns left to right and rows top to bottom, in texture and in SDL's logical (y-down) pixels.
    const float sx[4] = {0, border.x * k.x, tw - border.z * k.x, static_cast<float>(tw)};
    const float sy[4] = {0, border.w * k.y, th - border.y * k.y, static_cast<float>(th)};
    const float top = static_cast<float>(ctx.device().logicalSize().y) - (rect.y + rect.height);
    const float dx[4] = {rect.x, rect.x + dst.x, rect.x + rect.width - dst.z, rect.x + rect.width};
    const float dy[4] = {top, top + dst.w, top + rect.height - dst.y, top + rect.height};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect src{static_cast<int>(std::lround(sx[col])), static_cast<int>(std::lround(sy[row])),
                               static_cast<int>(std::lround(sx[col + 1] - sx[col])),
                               static_cast<int>(std::lround(sy[row + 1] - sy[row]))};
            const SDL_FRect out{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (src.w <= 0 || src.h <= 0 || out.w <= 0.0f || out.h <= 0.0f) continue;
            SDL_RenderCopyF(ctx.device().sdl(), tex, &src, &out);
        }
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
