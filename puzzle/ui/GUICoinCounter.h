// GUICoinCounter: the coin balance in the level's HUD, which collected coins fly into.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/Field.h"
#include "core/RefField.h"

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>

namespace Kelvo::Trezmo::UI {

/// Shows the stored balance, the coins the player can spend (the same number the shop shows). A coin the
/// character touches flies from its place on the screen to the counter's icon and, as it lands, goes into a
/// "+N" beside it: the coins the level banks when it is won. After the win the pending coins are counted into
/// the balance.
class GUICoinCounter : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// Seconds a collected coin takes to reach the icon.
    static constexpr float FLIGHT_SECONDS = 0.45f;
    /// Longest count-up, in seconds.
    static constexpr float MAX_COUNT_SECONDS = 0.8f;

    /// The number (scene data).
    Kelvo::RefField<engine::Text> m_CoinText;
    /// The coin icon the flying coins land on (scene data).
    Kelvo::RefField<engine::RectTransform> m_Icon;
    /// Where flying coins are made: an element covering the screen, above the level (scene data).
    Kelvo::RefField<engine::Transform> m_FlightLayer;
    /// The flying coin's picture (scene data).
    Kelvo::Field<std::shared_ptr<engine::Sprite>> m_CoinSprite;
    /// The "+N" of the coins collected but not yet banked, hidden while there are none (scene data).
    Kelvo::RefField<engine::Text> m_PendingText;

    /// Level start: shows the stored balance.
    void Configure();
    /// A coin collected at that screen point (pixels, origin bottom-left) flies to the icon; the pending "+N"
    /// goes up by one when it lands.
    void FlyCoinFrom(glm::vec2 screenPoint);
    /// A win banked the pending coins and the stored balance is now `value`: the "+N" goes, and the number counts
    /// up to it (at most 0.8 s) and pulses the icon; a lower value is shown at once. Coins still flying then
    /// land in the balance without going past it.
    void CountTo(int32_t value);
    /// Coins were spent (a character, a continue): the balance shows `value` at once; pending coins stay.
    void ShowSpent(int32_t value);

    /// The number on show.
    int32_t shownBalance() const { return m_Shown; }
    /// Coins still on their way to the icon.
    int flyingCoins() const { return m_Flying; }
    /// Coins landed and not yet banked.
    int pendingCoins() const { return m_Pending; }

private:
    void Show(int32_t value);
    void ShowPending(int count);
    void Pulse();

    int32_t m_Shown = 0;
    int m_Flying = 0;
    int m_Pending = 0;
    bool m_Banked = false; // set by CountTo: coins landing after it are already in the balance
    int32_t m_Ceiling = INT32_MAX; // the balance a count is heading to: no landing coin goes past it
};

} // namespace Kelvo::Trezmo::UI
