// HomeTopBar: Home's top row (settings, the coin balance with the way to the top-up, the shop) and its popups.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine
namespace Kelvo::Trezmo::UI {
class GUISettings;
class GUIShop;
} // namespace Kelvo::Trezmo::UI

namespace content {

/// Lives on Home's top row. The puzzle's own shop and settings popups open from it, so a character bought or
/// chosen on Home is the one shown there and played next; the balance pill loads "TopUp" when the build has
/// it. When the scene starts it configures both popups and shows the stored balance and chosen character.
class HomeTopBar : public engine::Behaviour {
public:
    /// Names of the parts (also what `click NAME` presses in scenarios).
    static constexpr const char* OBJECT_NAME = "HomeTopBar";
    static constexpr const char* COIN_TEXT = "HomeCoinText";
    static constexpr const char* TOPUP_BUTTON = "HomeTopUpButton";
    /// The top-up's scene, which the balance pill loads when the build list holds it.
    static constexpr const char* TOPUP_SCENE = "TopUp";

    /// Builds the row in `column` and the popups on `canvas` over everything built so far; `character` (Home's
    /// picture of the chosen character) and `level` (the play button's "Level N") are kept up to date.
    static HomeTopBar* Build(engine::RectTransform* canvas, engine::RectTransform* column, engine::Image* character,
                             engine::Text* level);

    /// Shows the stored balance, the current level and the chosen character's picture.
    void Refresh();
    /// Configures the popups (their hidden places need the laid-out canvas) and refreshes.
    void Start() override;

private:
    engine::Ref<engine::Text> m_CoinText;
    engine::Ref<engine::Image> m_Character;
    engine::Ref<engine::Text> m_LevelText;
    engine::Ref<Kelvo::Trezmo::UI::GUIShop> m_Shop;
    engine::Ref<Kelvo::Trezmo::UI::GUISettings> m_Settings;
};

} // namespace content
