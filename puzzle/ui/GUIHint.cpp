// GUIHint: the hint button's price, the solver's answer and what the player sees of it.
#include "puzzle/ui/GUIHint.h"

#include "core/CoinSum.h"
#include "core/Consts.h"
#include "core/PrefsUtils.h"
#include "feedback/HandAnimation.h"
#include "feedback/SoundManager.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/level/LevelLoader.h"
#include "puzzle/player/Player.h"
#include "puzzle/player/PlayerMovement.h"
#include "puzzle/ui/GUIShop.h"
#include "puzzle/ui/GameDisplay.h"

#include "engine/tilemap/Tilemap.h"

namespace Kelvo::Trezmo::UI {

// Answers a press by asking LevelHint about the current state of play and acting on the kind of
// answer. ShowHint goes on only while the game is playing and the character rests, then shows the
// dead-end offer or has Pay settle the price before the hand moves. Pay takes a free hint first
// and coins after that, and remembers the state it was paid for. The dead-end offer disables play;
// HideDeadEnd enables it again, while RestartVariant passes control to GameManager.
void GUIHint::Start() { Configure(); }

void GUIHint::Configure() {
    if (m_DeadEndContainer) m_DeadEndContainer->SetActive(false);
    UpdatePrice();
}

std::string GUIHint::PriceLabel(int32_t freeHints) {
    // 2 gives "2 free"; 0 or less gives the coin price, "10".
    return freeHints > 0 ? std::to_string(freeHints) + " free" : std::to_string(HINT_PRICE);
}

void GUIHint::UpdatePrice() {
    if (m_PriceText)
        m_PriceText->SetText(PriceLabel(PrefsUtils::GetInt(Consts::PREFS_FREE_HINTS, Consts::DEFAULT_FREE_HINTS)));
}

void GUIHint::ShowHint() {
    GameManager* manager = GameManager::Instance();
    if (!manager || manager->state() != GameState::Playing) return;
    Player::Player* player = manager->player();
    Level::LevelLoader* loader = manager->levelLoader();
    engine::Tilemap* map = loader ? loader->LevelMapHandler() : nullptr;
    if (!player || !map) return;
    // Mid-slide the character has no cell to be advised from yet.
    if (const Player::PlayerMovement* movement = player->m_Movement.get();
        movement && (movement->currentMovementType() != Player::PlayerMovementType::NONE || movement->queuedCount() > 0))
        return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();

    // The solver is built at the first press that gets this far and reused by later ones.
    if (!m_Hint.get()) m_Hint = std::make_shared<LevelHint>(*loader);
    const glm::ivec3 cell = map->WorldToCell(player->transform().position());
    const std::vector<glm::ivec3> remaining = loader->RemainingFillableCells();
    // Stored before the switch, so lastAnswer() also reports the kinds that show nothing.
    m_LastAnswer = m_Hint.get()->Ask(cell, remaining);

    switch (m_LastAnswer.get().kind) {
    case HintKind::DEAD_END:
        // A hand still showing an earlier hint would contradict the dead-end message.
        if (Tutorial::HandAnimation* hand = manager->handAnimation()) hand->Hide();
        if (m_DeadEndContainer) m_DeadEndContainer->SetActive(true);
        manager->EnablePlay(false);
        return;
    case HintKind::SWIPE:
        // Payment comes after the answer is known, so only an answer with a swipe to show costs
        // anything.
        if (!Pay(cell, static_cast<int>(remaining.size()))) {
            // The hint button has clicked already: the shop opens on its coins tab without another click.
            if (GameDisplay* display = manager->m_Display.get()) {
                display->OpenShop();
                if (display->m_Shop) display->m_Shop->ShowTab(true);
            }
            return;
        }
        if (Tutorial::HandAnimation* hand = manager->handAnimation()) hand->AnimateByDirection(m_LastAnswer.get().direction);
        return;
    case HintKind::NONE:
    case HintKind::DONE: return;
    }
}

bool GUIHint::Pay(glm::ivec3 cell, int remaining) {
    // A first press with 12 cells left pays; a second press from the same cell with 12 left
    // matches and is free. A different cell or count is a new state and is charged. The initial -1
    // can't equal a list size, so the first hint never passes as paid.
    if (m_PaidRemaining == remaining && m_PaidCell.get() == cell) return true;
    const int32_t freeHints = PrefsUtils::GetInt(Consts::PREFS_FREE_HINTS, Consts::DEFAULT_FREE_HINTS);
    if (freeHints > 0) {
        PrefsUtils::SetInt(Consts::PREFS_FREE_HINTS, freeHints - 1);
    } else {
        // Spent only from a balance that covers the price, so the balance never goes below zero.
        const int32_t coins = PrefsUtils::GetInt(Consts::PREFS_CURRENT_COINS, Consts::DEFAULT_CURRENT_COINS);
        // A balance of 10 passes and ends at 0; 9 is refused with nothing written.
        if (coins < HINT_PRICE) return false;
        PrefsUtils::SetInt(Consts::PREFS_CURRENT_COINS, Kelvo::SaturatingSubtract(coins, HINT_PRICE));
    }
    // Recorded only once the price is taken; after a refusal the same state must still count as
    // unpaid.
    m_PaidCell = cell;
    m_PaidRemaining = remaining;
    UpdatePrice();
    return true;
}

void GUIHint::RestartVariant() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
    if (m_DeadEndContainer) m_DeadEndContainer->SetActive(false);
    if (GameManager* manager = GameManager::Instance()) manager->RestartVariant();
}

void GUIHint::HideDeadEnd() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
    if (m_DeadEndContainer) m_DeadEndContainer->SetActive(false);
    if (GameManager* manager = GameManager::Instance()) manager->EnablePlay(true);
}

} // namespace Kelvo::Trezmo::UI
