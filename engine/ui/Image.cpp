// Image: simple, sliced and filled drawing of a sprite or a colour.
#include "engine/ui/Image.h"

#include "engine/render/detail/RenderContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/Sprites.h"
#include "engine/ui/detail/UITextureCache.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawState.h"
#include "engine/ui/UISystem.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

std::string Image::spriteName() const { return m_sprite ? m_sprite->name() : std::string(); }

void Image::SetSprite(const std::string& name) { m_sprite = Sprites::Get(name); }

void Image::SetBorder(glm::vec4 border) { m_border = glm::max(border, glm::vec4(0.0f)); }

void Image::SetFillAmount(float amount) { m_fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!m_sprite || !rt) return;
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, static_cast<float>(m_sprite->nativeSize().x));
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, static_cast<float>(m_sprite->nativeSize().y));
}

Rect Image::AspectRect(const Rect& r) const {
    if (!m_preserveAspect || !m_sprite || r.width <= 0.0f || r.height <= 0.0f) return r;
    const glm::vec2 native = glm::vec2(m_sprite->nativeSize());
    const float aspect = native.x / native.y;
    const glm::vec2 pivot = rectTransform()->pivot();
    Rect out = r;
    // Shrink the long side and keep the pivot where it was, as the element is laid out around it.
    if (r.width / r.height > aspect) {
        out.width = r.height * aspect;
        out.x += (r.width - out.width) * pivot.x;
    } else {
        out.height = r.width / aspect;
        out.y += (r.height - out.height) * pivot.y;
    }
    return out;
}

void Image::OnDraw(RenderContext& ctx, const UIDrawState& state, const Color& color) {
    switch (m_type) {
    case Type::Sliced:
        if (m_sprite) {
            const float scale = rectTransform()->lossyScale().x;
            if (UISystem* ui = UISystem::Current())
                ImageGeometry::DrawSliced(ctx, ui->textures(), *m_sprite, screenRect(), m_border, scale, color);
        } else {
            ImageGeometry::FillRect(ctx, screenRect(), color);
        }
        return;
    case Type::Filled: DrawFilled(ctx, state, color); return;
    case Type::Simple: DrawSimple(ctx, color); return;
    }
}

void Image::DrawSimple(RenderContext& ctx, const Color& color) {
    const RectTransform* rt = rectTransform();
    const float rotation = rt->rotation();
    if (std::abs(std::fmod(rotation, 360.0f)) < 0.01f) {
        const Rect r = AspectRect(rt->worldRect());
        // A negative scale mirrors the picture (a road piece turned upside down), as it does for sprites.
        const glm::vec3 s = rt->lossyScale();
        if (m_sprite) ctx.DrawSpriteScreen(*m_sprite, r, color, 0.0f, {0.5f, 0.5f}, s.x < 0.0f, s.y < 0.0f);
        else ImageGeometry::FillRect(ctx, r, color);
        return;
    }
    // Turned: the unturned rectangle around the pivot's screen point, turned about the pivot.
    const Rect local = rt->rect();
    const glm::vec3 s = rt->lossyScale();
    const glm::vec2 size{local.width * std::abs(s.x), local.height * std::abs(s.y)};
    const glm::vec2 at = glm::vec2(rt->position());
    const Rect r = AspectRect({at.x - rt->pivot().x * size.x, at.y - rt->pivot().y * size.y, size.x, size.y});
    if (m_sprite) {
        const glm::vec2 pivot{(at.x - r.x) / r.width, (at.y - r.y) / r.height};
        ctx.DrawSpriteScreen(*m_sprite, r, color, rotation, pivot);
    } else {
        // The render context's world calls are in screen pixels while the UI draws.
        const float rad = glm::radians(rotation);
        const glm::vec2 off = r.center() - at;
        const glm::vec2 turned{off.x * std::cos(rad) - off.y * std::sin(rad), off.x * std::sin(rad) + off.y * std::cos(rad)};
        ctx.DrawQuad(at + turned, r.size(), rotation, color);
    }
}

void Image::DrawFilled(RenderContext& ctx, const UIDrawState& state, const Color& color) {
    const Rect r = AspectRect(screenRect());
    if (m_fillAmount <= 0.0f) return;
    if (m_fillMethod == FillMethod::Radial360) {
        ImageGeometry::DrawRadial(ctx, m_sprite.get(), r, m_fillAmount, m_fillOrigin, m_fillClockwise, color);
        return;
    }
    // A straight fill shows the image in place, cut at the fill line, so it reveals rather than squeezes.
    Rect shown = r;
    if (m_fillMethod == FillMethod::Horizontal) {
        shown.width = r.width * m_fillAmount;
        if (m_fillOrigin == 1) shown.x = r.x + r.width - shown.width;
    } else {
        shown.height = r.height * m_fillAmount;
        if (m_fillOrigin == 1) shown.y = r.y + r.height - shown.height;
    }
    if (!m_sprite) {
        ImageGeometry::FillRect(ctx, UIDrawState::Intersect(shown, state.clip), color);
        return;
    }
    state.ApplyClip(ctx, shown);
    ctx.DrawSpriteScreen(*m_sprite, r, color);
    state.ApplyClip(ctx);
}

} // namespace engine
