// GUIHint: the level HUD's hint button: the hand shows the next swipe of a shortest line, or a dead end is
// told and a restart offered. Three hints are free, then each costs coins.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/Field.h"
#include "core/RefField.h"
#include "puzzle/flow/LevelHint.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace Kelvo::Trezmo::UI {

/// Asked while the character stands, the solver (LevelHint) gives the next swipe from the character's cell
/// with the cells already painted, and the tutorial hand demonstrates it until the next swipe. The first
/// hints are free ("prefs_free_hints", 3 on a fresh installation), then each costs HINT_PRICE coins; without
/// them the shop opens on its coins tab. Asking again before swiping shows the same hint without paying
/// again. When no line can win from here, the hint says so (free) and offers a restart of the variant.
class GUIHint : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// Coins a hint costs once the free ones are used.
    static constexpr int32_t HINT_PRICE = 10;

    /// The price under the button: "3 free" while free hints remain, then the coin price (scene data).
    Kelvo::RefField<engine::Text> m_PriceText;
    /// The dead-end offer: its message and restart button (scene data).
    Kelvo::RefField<engine::GameObject> m_DeadEndContainer;

    /// Hides the dead-end offer and shows the price.
    void Configure();
    /// The button: asks the solver and shows the hand, the dead-end offer or the coins shop.
    void ShowHint();
    /// The offer's restart button: reloads the level at the variant being played.
    void RestartVariant();
    /// The offer's close button: hides it and lets the character move again.
    void HideDeadEnd();
    /// The text under the button for a count of free hints left.
    static std::string PriceLabel(int32_t freeHints);

    /// The last answer given (NONE before the first press).
    const HintAnswer& lastAnswer() const { return m_LastAnswer.get(); }

    /// Before the first frame: Configure().
    void Start() override;

private:
    // Pays for the hint of this state of play unless it is already paid for; false when it cannot be paid.
    bool Pay(glm::ivec3 cell, int remaining);
    void UpdatePrice();

    Kelvo::Field<std::shared_ptr<LevelHint>> m_Hint;
    Kelvo::Field<HintAnswer> m_LastAnswer;
    // The state of play whose hint was last paid for: the character's cell and the cells left.
    Kelvo::Field<glm::ivec3> m_PaidCell{glm::ivec3(0, 0, 0)};
    int m_PaidRemaining = -1;
};

} // namespace Kelvo::Trezmo::UI
