// GUIWin: the win overlay, which waits for one tap to go on to the next level.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/Field.h"
#include "core/RefField.h"

#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Kelvo::Trezmo::UI {

/// Shown after a win; the first press of the primary pointer (a touch or the left mouse button) calls
/// GameManager::NextLevel(). Only the first tap counts. When the level's coins were collected, their number is
/// counted up on the overlay and ends in a spray of coins and a chime.
class GUIWin : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// The object holding the overlay (scene data).
    Kelvo::RefField<engine::GameObject> m_Container;
    /// Whether the next press goes on to the next level.
    bool m_ListeningForTapping = false;
    /// The row showing the coins won, hidden when none were (scene data, optional).
    Kelvo::RefField<engine::RectTransform> m_CoinsWonRow;
    /// Its number, "+N" (scene data).
    Kelvo::RefField<engine::Text> m_CoinsWonText;
    /// The coins of the spray (scene data).
    Kelvo::Field<std::shared_ptr<engine::Sprite>> m_CoinSprite;

    /// Seconds between the overlay's entrance and the start of the count.
    static constexpr float COUNT_DELAY = 0.3f;
    /// Longest count, in seconds.
    static constexpr float MAX_COUNT_SECONDS = 0.8f;

    /// Hides the overlay and stops listening.
    void Configure();
    /// Shows the overlay and starts listening for a tap; counts up the coins the level collected.
    void Show();
    /// Hides the overlay (listening is left as it is).
    void Hide();
    /// Every frame: a press while listening stops listening and calls GameManager::NextLevel().
    void Update() override;

private:
    void ShowCoinsWon(int coins);
    void Celebrate();
};

} // namespace Kelvo::Trezmo::UI
