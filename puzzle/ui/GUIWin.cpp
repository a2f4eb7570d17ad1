// GUIWin: the win overlay and its one tap.
#include "puzzle/ui/GUIWin.h"

#include "feedback/SoundManager.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/ui/CoinBurst.h"

#include "engine/input/Input.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Kelvo::Trezmo::UI {
namespace {
// Shared by Kill and SetId in ShowCoinsWon, so a new count replaces one still running.
constexpr const char* kCountTweenId = "gui_win_coins";
constexpr int kBurstCoins = 12;
} // namespace

// The flag is cleared here because Hide() does not touch it; otherwise a press could still call
// NextLevel() with the overlay hidden.
void GUIWin::Configure() {
    Hide();
    m_ListeningForTapping = false;
}

void GUIWin::Show() {
    if (m_Container) m_Container->SetActive(true);
    m_ListeningForTapping = true;
    GameManager* manager = GameManager::s_InstanceExists() ? GameManager::Instance() : nullptr;
    // Without a manager the amount is 0, which hides the coins row.
    ShowCoinsWon(manager ? manager->collectedCoinAmount() : 0);
}

void GUIWin::ShowCoinsWon(int coins) {
    if (m_CoinsWonRow) m_CoinsWonRow->gameObject().SetActive(coins > 0);
    if (coins <= 0 || !m_CoinsWonText) return;
    // Set at once, because the count first waits COUNT_DELAY and the text would show its previous
    // value until then.
    m_CoinsWonText->SetText("+0");
    auto& tweens = engine::TweenManager::Get();
    tweens.Kill(kCountTweenId);
    const engine::Ref<GUIWin> self(this);
    // The running value lives on the heap because the getter and setter lambdas share it and
    // outlast this call.
    auto shown = std::make_shared<float>(0.0f);
    // The count takes 0.1 s a coin up to MAX_COUNT_SECONDS: 3 coins take 0.3 s, 8 or more take 0.8
    // s. Celebrate() runs when it completes.
    tweens
        .To([shown] { return *shown; },
            [self, shown](float v) {
                *shown = v;
                // The tween runs through fractions, so the value is rounded to whole coins: 2.6
                // shows as "+3".
                if (self && self->m_CoinsWonText) self->m_CoinsWonText->SetText("+" + std::to_string(std::lround(v)));
            },
            static_cast<float>(coins), std::min(MAX_COUNT_SECONDS, 0.1f * static_cast<float>(coins)))
        .SetId(kCountTweenId)
        .SetTarget(*this)
        .SetDelay(COUNT_DELAY)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self] {
            if (self) self->Celebrate();
        });
}

// The chime does not depend on the row or the container; the spray needs both, as it starts from
// the row's centre in world space.
void GUIWin::Celebrate() {
    if (SoundManager* sound = SoundManager::s_InstanceExists() ? SoundManager::Instance() : nullptr) sound->PlayBuy();
    if (m_CoinsWonRow && m_Container)
        CoinBurst::Play(&m_Container->transform(), glm::vec2(m_CoinsWonRow->worldRect().center()), m_CoinSprite.get(),
                        kBurstCoins);
}

void GUIWin::Hide() {
    if (m_Container) m_Container->SetActive(false);
}

void GUIWin::Update() {
    if (!m_ListeningForTapping || !engine::Input::GetMouseButtonDown(0)) return;
    // Only the first tap counts, so a second one during the transition does not skip a level.
    m_ListeningForTapping = false;
    // Taps are not held back by the coin count, so the next level can be requested while it is
    // still running.
    if (GameManager* manager = GameManager::Instance()) manager->NextLevel();
}

} // namespace Kelvo::Trezmo::UI
