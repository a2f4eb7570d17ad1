// ShopStage: a headless host with the shop (and settings) popups built from their content builders on a canvas.
#pragma once

#include "puzzle/player/PlayerThemeConfigures.h"
#include "purchases/IAPCoinConfigures.h"

#include "engine/host/TestHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace Kelvo::Trezmo::UI {
class GUIShop;
class GUISettings;
} // namespace Kelvo::Trezmo::UI

namespace shoptest {

/// Characters "C0".."C<n-1>" with ids 0..n-1, priced 0, 200, 300, ...; each with one idle frame of its own.
std::shared_ptr<Kelvo::Trezmo::Player::PlayerThemeConfigures> Characters(int count);
/// Packs of 100, 550, 1200, 2600 coins with product ids "p100"... and prices "$1"...
std::shared_ptr<Kelvo::Trezmo::Purchasing::IAPCoinConfigures> Packs();

/// A fresh host whose one scene is a canvas holding the shop (with the catalogues given) and the settings
/// popup, as the game builds them. Preferences are the host's own, empty unless a test sets them.
class ShopStage : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override;
    /// A new host, with fresh preferences, and no scene yet.
    void Fresh();
    /// Builds the scene; the shop and settings are configured as a level start does.
    void Start(std::shared_ptr<Kelvo::Trezmo::Player::PlayerThemeConfigures> characters = Characters(5),
               std::shared_ptr<Kelvo::Trezmo::Purchasing::IAPCoinConfigures> packs = Packs());

    Kelvo::Trezmo::UI::GUIShop& shop() const;
    Kelvo::Trezmo::UI::GUISettings& settings() const;
    engine::TestHost& host() { return *m_Host; }
    /// Whether the named object (the first by that name) is switched on itself (its page may be off).
    bool On(const std::string& name) const;
    /// The text of the named label.
    std::string TextOf(const std::string& name) const;

private:
    std::optional<engine::TestHost> m_Host;
};

} // namespace shoptest
