// GUICoinCounter: the HUD's balance, the coins' flight to it and its count-up.
#include "puzzle/ui/GUICoinCounter.h"

#include "core/Consts.h"
#include "core/PrefsUtils.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Kelvo::Trezmo::UI {
namespace {
// Keeps two numbers on screen, the balance and the pending "+N". A landing coin adds to the
// pending number until CountTo marks the win as banked; from then on it raises the balance
// instead, capped at the value being counted to. Configure resets that state, so it has to run
// before a new level's coins are collected. The count-up runs under one tween id, which lets
// CountTo and ShowSpent stop an earlier count before they set their own number.
constexpr const char* kCountTweenId = "gui_coin_counter_count";
constexpr float kSecondsPerCoin = 0.06f;
} // namespace

void GUICoinCounter::Configure() {
    m_Flying = 0;
    m_Banked = false;
    ShowPending(0);
    m_Ceiling = std::numeric_limits<int32_t>::max();
    Show(PrefsUtils::GetInt(Consts::PREFS_CURRENT_COINS, Consts::DEFAULT_CURRENT_COINS));
}

void GUICoinCounter::FlyCoinFrom(glm::vec2 screenPoint) {
    auto land = [](GUICoinCounter& counter) {
        // A coin landing after the win's count is already in the banked balance counted to.
        if (counter.m_Banked)
            counter.Show(std::min(counter.m_Shown + 1, counter.m_Ceiling));
        else
            counter.ShowPending(counter.m_Pending + 1);
    };
    // Without an icon, a layer or a picture there is no flight, but the coin is still counted, at
    // once.
    if (!m_Icon || !m_FlightLayer || !m_CoinSprite.get()) {
        land(*this);
        return;
    }
    engine::RectTransform* rect = engine::RectTransform::Create("FlyingCoin", m_FlightLayer.get());
    rect->SetSizeDelta(m_Icon->sizeDelta());
    rect->SetPosition({screenPoint.x, screenPoint.y, 0.0f});
    auto* image = rect->gameObject().AddComponent<engine::Image>();
    image->SetSprite(m_CoinSprite.get());
    image->SetRaycastTarget(false);
    ++m_Flying;
    // The callback holds Refs and tests them, because the counter or the coin may be gone before
    // the flight ends.
    engine::TweenMove(*rect, m_Icon->position(), FLIGHT_SECONDS)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([self = engine::Ref<GUICoinCounter>(this), coin = engine::Ref<engine::GameObject>(&rect->gameObject()),
                     land] {
            if (coin) engine::Destroy(coin.get());
            if (!self) return;
            // Configure may have zeroed the count while this coin was in the air, so the decrement
            // stops at 0.
            self->m_Flying = std::max(0, self->m_Flying - 1);
            land(*self);
            self->Pulse();
        });
}

void GUICoinCounter::CountTo(int32_t value) {
    auto& tweens = engine::TweenManager::Get();
    tweens.Kill(kCountTweenId);
    m_Ceiling = value;
    // The pending coins are in the balance now; coins still flying belong to it too.
    m_Banked = true;
    ShowPending(0);
    if (value <= m_Shown) {
        Show(value);
        return;
    }
    // A gain of 5 coins counts for 0.3 s; from 14 coins on (0.84 s) the cap of 0.8 s applies.
    const float seconds = std::min(MAX_COUNT_SECONDS, kSecondsPerCoin * static_cast<float>(value - m_Shown));
    const engine::Ref<GUICoinCounter> self(this);
    tweens
        .To([self] { return self ? static_cast<float>(self->m_Shown) : 0.0f; },
            [self](float v) {
                if (self) self->Show(static_cast<int32_t>(std::lround(v)));
            },
            static_cast<float>(value), seconds)
        .SetId(kCountTweenId)
        .SetTarget(*this)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, value] {
            if (!self) return;
            // The tween works in floats, which hold every whole number only up to 16,777,216, so
            // the end value comes from the captured integer.
            self->Show(value);
            self->Pulse();
        });
}

void GUICoinCounter::ShowSpent(int32_t value) {
    engine::TweenManager::Get().Kill(kCountTweenId);
    Show(value);
}

void GUICoinCounter::Show(int32_t value) {
    m_Shown = value;
    if (m_CoinText) m_CoinText->SetText(std::to_string(value));
}

void GUICoinCounter::ShowPending(int count) {
    m_Pending = count;
    if (!m_PendingText) return;
    m_PendingText->SetText("+" + std::to_string(count));
    m_PendingText->gameObject().SetActive(count > 0);
}

void GUICoinCounter::Pulse() {
    if (!m_Icon) return;
    // The scale is set outright rather than multiplied, so coins landing close together don't
    // enlarge the icon further.
    m_Icon->SetLocalScale(glm::vec3(1.3f));
    engine::TweenScale(*m_Icon, 1.0f, 0.2f).SetEase(engine::Ease::OutQuad);
}

} // namespace Kelvo::Trezmo::UI
