// CoinBurst: the ring of flung coins.
#include "puzzle/ui/CoinBurst.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Kelvo::Trezmo::UI {

// Builds a one-shot spray in which each coin is a new UI image with its own move tween, fade tween
// and timed destroy, so nothing is kept between calls and bursts may overlap. A missing parent, a
// missing sprite or a count of zero or less spawns nothing.
void CoinBurst::Play(engine::Transform* parent, glm::vec2 at, const std::shared_ptr<engine::Sprite>& coin, int count) {
    if (!parent || !coin || count <= 0) return;
    for (int i = 0; i < count; ++i) {
        engine::RectTransform* rect = engine::RectTransform::Create("BurstCoin", parent);
        rect->SetSizeDelta({44.0f, 44.0f});
        rect->SetPosition({at.x, at.y, 0.0f});
        auto* image = rect->gameObject().AddComponent<engine::Image>();
        image->SetSprite(coin);
        image->SetRaycastTarget(false);
        // Even angles with two reaches, so the ring reads as a spray rather than a circle.
        const float angle = 6.2831853f * (static_cast<float>(i) + 0.5f * static_cast<float>(i % 2)) /
                            static_cast<float>(count);
        // With a count of 4, coin 0 flies 220 at 0 degrees and coin 1 flies 150 at 1.5 / 4 of a
        // turn, 135 degrees.
        const float reach = (i % 2 == 0 ? 220.0f : 150.0f);
        const glm::vec2 to = rect->anchoredPosition() + reach * glm::vec2(std::cos(angle), std::sin(angle));
        engine::TweenAnchoredPosition(*rect, to, SECONDS).SetEase(engine::Ease::OutQuad);
        engine::TweenFade(*image, 0.0f, SECONDS).SetEase(engine::Ease::InQuad);
        // The extra 0.05 s lets both tweens finish before their target goes.
        engine::Destroy(&rect->gameObject(), SECONDS + 0.05f);
    }
}

} // namespace Kelvo::Trezmo::UI
