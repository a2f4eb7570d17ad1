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

/// Shows the stored balance when the level starts. A coin the character touches flies from its place on the
/// screen to the counter's icon, and the count goes up by one as it lands, so the coins the level will bank
/// are seen going in; after a win the count runs up to the stored balance.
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

    /// Level start: shows the stored balance.
    void Configure();
    /// A coin collected at that screen point (pixels, origin bottom-left) flies to the icon; the count goes up
    /// by one when it lands.
    void FlyCoinFrom(glm::vec2 screenPoint);
    /// Counts the shown number up to `value` (at most 0.8 s) and pulses the icon; a lower value is shown at once.
    /// Coins still flying then land without going past it.
    void CountTo(int32_t value);

    /// The number on show.
    int32_t shownBalance() const { return m_Shown; }
    /// Coins still on their way to the icon.
    int flyingCoins() const { return m_Flying; }

private:
    void Show(int32_t value);
    void Pulse();

    int32_t m_Shown = 0;
    int m_Flying = 0;
    int32_t m_Ceiling = INT32_MAX; // the balance a count is heading to: no landing coin goes past it
};

} // namespace Kelvo::Trezmo::UI
