// PopupSlide: the shared entrance and exit tweens of the puzzle's popups.
#include "puzzle/ui/PopupSlide.h"

#include "engine/object/Ref.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Kelvo::Trezmo::UI {
namespace {
// In and Out start a fade and a slide on the objects passed in and keep no state between calls.
// Each first kills what runs under the caller's ids, so an entrance and an exit can interrupt each
// other. Out gathers its clean-up in one closure that runs when the slide completes, and HiddenY
// computes a height that suits both.
constexpr float kShadowIn = 0.3f;
constexpr float kPanelMove = 0.5f;
} // namespace

void PopupSlide::In(engine::Image* shadow, engine::RectTransform* panel, Ids ids, float shadowAlpha, float hiddenY) {
    auto& tweens = engine::TweenManager::Get();
    if (shadow) {
        tweens.Kill(ids.shadow);
        shadow->SetEnabled(true);
        engine::TweenFade(*shadow, shadowAlpha, kShadowIn).SetId(ids.shadow);
    }
    if (panel) {
        tweens.Kill(ids.panel);
        // The panel jumps to the hidden height first, so an entrance that interrupts an exit
        // starts again from there.
        panel->SetAnchoredPosition({0.0f, hiddenY});
        engine::TweenAnchoredPositionY(*panel, 0.0f, kPanelMove).SetEase(engine::Ease::OutBack).SetId(ids.panel);
    }
}

void PopupSlide::Out(engine::Image* shadow, engine::RectTransform* panel, Ids ids, float hiddenY,
                     std::function<void()> done) {
    auto& tweens = engine::TweenManager::Get();
    if (shadow) {
        tweens.Kill(ids.shadow);
        engine::TweenFade(*shadow, 0.0f, kPanelMove).SetId(ids.shadow);
    }
    auto finish = [shadowRef = engine::Ref<engine::Image>(shadow), done = std::move(done)] {
        // The shadow may be destroyed during the slide, so it is looked up again here; `done` runs
        // either way.
        if (engine::Image* s = shadowRef.get()) {
            s->SetColor(engine::Color::Clear());
            s->SetEnabled(false);
        }
        if (done) done();
    };
    if (!panel) {
        finish();
        return;
    }
    tweens.Kill(ids.panel);
    engine::TweenAnchoredPositionY(*panel, hiddenY, kPanelMove)
        .SetEase(engine::Ease::InBack)
        .SetId(ids.panel)
        .OnComplete(std::move(finish));
}

float PopupSlide::HiddenY(const engine::RectTransform* panel, float atLeast) {
    if (!panel) return atLeast;
    const auto* parent = dynamic_cast<const engine::RectTransform*>(panel->parent());
    if (!parent) return atLeast;
    // The anchor's reference point in the parent, found from where the panel stands now; the panel's lower
    // edge must clear the parent's upper edge.
    const float reference = panel->localPosition().y - panel->anchoredPosition().y;
    const engine::Rect own = panel->rect();
    const engine::Rect outer = parent->rect();
    // With a parent rect of y -960 and height 1920, reference 0, own.y -400 and scale 1, this
    // gives 960 + 400 = 1360, so an `atLeast` of 1200 is raised to 1360.
    const float needed = outer.y + outer.height - reference - own.y * panel->localScale().y;
    return std::max(atLeast, needed);
}

} // namespace Kelvo::Trezmo::UI
