// Graphic: colour composition, culling and hit testing shared by images and texts.
#include "engine/ui/Graphic.h"

#include "engine/base/CachedCast.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawState.h"
#include "engine/ui/UIScenarioHooks.h"

namespace engine {

// Gives UI drawables a shared path to the screen: DrawGraphic culls by DrawBounds, combines the
// colours, sets the clip and hands over to the subclass's OnDraw. Bounds and hit tests use the
// same RectTransform, and without one they give a default rectangle and a miss.
void Graphic::Awake() { UIScenarioHooks::Install(); }

RectTransform* Graphic::rectTransform() const { return CachedCast<RectTransform>(&transform()); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

Rect Graphic::screenRect() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->worldRect() : Rect{};
}

bool Graphic::Raycast(glm::vec2 screenPoint) const {
    const RectTransform* rt = rectTransform();
    return rt && rt->ContainsWorldPoint(screenPoint);
}

void Graphic::DrawGraphic(RenderContext& ctx, const UIDrawState& state) {
    if (!rectTransform()) {
        if (!m_warnedNoRect)
            Log::Warningf("UI graphic on \"{}\" has no RectTransform; it is not drawn", gameObject().name);
        m_warnedNoRect = true;
        return;
    }
    if (!state.Visible(DrawBounds())) return;
    Color c = m_color * m_tint;
    // Group alpha scales only the alpha: at 0.5, an alpha of 0.8 becomes 0.4 and red, green and
    // blue stay.
    c.a *= state.alpha;
    if (c.a <= 0.0f) return;
    state.ApplyClip(ctx);
    OnDraw(ctx, state, c);
}

} // namespace engine
