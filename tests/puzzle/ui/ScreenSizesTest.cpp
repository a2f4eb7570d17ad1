// The level's screens on phones, tablets and a desktop window: hidden popups wait wholly above the screen,
// and the HUD buttons lie on it and answer a tap.
#include "tests/puzzle/flow/GamePlayFixture.h"

#include "content/HintUI.h"
#include "content/ShopSettingsUI.h"
#include "puzzle/ui/GUIComingSoon.h"
#include "puzzle/ui/GUILose.h"
#include "puzzle/ui/GUISettings.h"
#include "puzzle/ui/GUIShop.h"

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace flow_test {
namespace {

using namespace Kelvo::Trezmo;

struct Size {
    int width, height;
};

std::string Name(const ::testing::TestParamInfo<Size>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class ScreenSizes : public GamePlayFixture, public ::testing::WithParamInterface<Size> {
protected:
    ScreenSizes() {
        hostDef.screenWidth = GetParam().width;
        hostDef.screenHeight = GetParam().height;
    }

    engine::Rect ScreenRectOf(const std::string& name) const {
        engine::GameObject* go = host->Find(name);
        auto* rect = go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
        return rect ? rect->worldRect() : engine::Rect{};
    }

    // The panel's lower edge is at or above the screen's upper edge.
    ::testing::AssertionResult WhollyAbove(const engine::RectTransform* panel) const {
        if (!panel) return ::testing::AssertionFailure() << "no panel";
        const engine::Rect r = panel->worldRect();
        if (r.y >= static_cast<float>(GetParam().height) - 0.5f) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << panel->gameObject().name << " reaches down to y " << r.y
                                             << " on a screen " << GetParam().height << " high";
    }

    // A tap at the middle of the named button, after checking the button lies wholly on the screen.
    void TapOn(const std::string& name) {
        const engine::Rect r = ScreenRectOf(name);
        EXPECT_GT(r.width, 0.0f) << name;
        EXPECT_GE(r.x, 0.0f) << name;
        EXPECT_GE(r.y, 0.0f) << name;
        EXPECT_LE(r.x + r.width, static_cast<float>(GetParam().width)) << name;
        EXPECT_LE(r.y + r.height, static_cast<float>(GetParam().height)) << name;
        // Within the middle 9:16 column, where a thumb reaches it on a wide window too.
        const float column = std::min(static_cast<float>(GetParam().width), GetParam().height * 9.0f / 16.0f);
        EXPECT_LE(std::abs(r.center().x - GetParam().width / 2.0f), column / 2.0f) << name;
        host->Tap(r.center());
    }
};

TEST_P(ScreenSizes, HiddenPopupsWaitAboveTheScreenAndTheHudButtonsAnswerATap) {
    ASSERT_TRUE(StartLevel(1, 0));
    UI::GameDisplay& display = *Display();
    EXPECT_TRUE(WhollyAbove(display.m_Shop->m_ContainerRectTrans.get()));
    EXPECT_TRUE(WhollyAbove(display.m_Settings->m_ContainerRectTrans.get()));
    EXPECT_TRUE(WhollyAbove(display.m_ComingSoonController->m_ContainerRectTrans.get()));
    EXPECT_TRUE(WhollyAbove(display.m_LoseController->m_ContainerRectTrans.get()));

    TapOn(content::ShopSettingsUI::SETTINGS_BUTTON);
    EXPECT_TRUE(display.m_Settings->isOpen());
    Wait(0.6);
    EXPECT_EQ(display.m_Settings->m_ContainerRectTrans->anchoredPosition().y, 0.0f);
    display.m_Settings->Close();
    Wait(0.6);
    EXPECT_TRUE(WhollyAbove(display.m_Settings->m_ContainerRectTrans.get()));

    TapOn(content::ShopSettingsUI::SHOP_BUTTON);
    EXPECT_TRUE(display.m_Shop->isOpen());
    Wait(0.6);
    display.m_Shop->Hide();
    Wait(0.6);
    EXPECT_TRUE(WhollyAbove(display.m_Shop->m_ContainerRectTrans.get()));
}

// The HUD's parts lie apart on every screen: the hint button once covered the coin balance's digits.
TEST_P(ScreenSizes, TheHudPartsDoNotOverlapAndTheHintStandsUnderTheSettingsButton) {
    ASSERT_TRUE(StartLevel(1, 0));
    const std::vector<std::string> parts = {content::ShopSettingsUI::SETTINGS_BUTTON,
                                            content::ShopSettingsUI::SHOP_BUTTON,
                                            "LevelBadge",
                                            "HudCoins",
                                            "HudPendingCoins",
                                            content::HintUI::HINT_BUTTON,
                                            "HintPrice"};
    for (size_t i = 0; i < parts.size(); ++i) {
        const engine::Rect a = ScreenRectOf(parts[i]);
        ASSERT_GT(a.width, 0.0f) << parts[i];
        for (size_t j = i + 1; j < parts.size(); ++j) {
            const engine::Rect b = ScreenRectOf(parts[j]);
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                               b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << parts[i] << " overlaps " << parts[j];
        }
    }
    const engine::Rect settings = ScreenRectOf(content::ShopSettingsUI::SETTINGS_BUTTON);
    const engine::Rect hint = ScreenRectOf(content::HintUI::HINT_BUTTON);
    EXPECT_NEAR(hint.center().x, settings.center().x, 0.5f);
    EXPECT_LT(hint.y + hint.height, settings.y); // below it
    // Clear of the tallest level too: 11 cells in the middle of the camera's 18 units of height.
    const float levelTop = GetParam().height * (0.5f + 5.5f / 18.0f);
    EXPECT_GE(hint.y, levelTop - 0.5f);
    EXPECT_GE(ScreenRectOf("HintPrice").y, levelTop - 0.5f);
    TapOn(content::HintUI::HINT_BUTTON); // on the screen, within the middle 9:16 column
}

TEST_P(ScreenSizes, TheBackgroundCoversTheViewWithoutStretching) {
    ASSERT_TRUE(StartLevel(1, 0));
    engine::GameObject* background = host->Find("Background");
    ASSERT_NE(background, nullptr);
    const glm::vec3 scale = background->transform().localScale();
    EXPECT_EQ(scale.x, scale.y); // circles stay round
    const float viewHeight = 18.0f, viewWidth = viewHeight * GetParam().width / GetParam().height;
    EXPECT_GE(10.8f * scale.x, viewWidth);
    EXPECT_GE(19.2f * scale.y, viewHeight);
}

TEST_P(ScreenSizes, TheLosePopupStartsAndEndsAboveTheScreen) {
    ASSERT_TRUE(StartLevel(1, 0));
    UI::GUILose& lose = *Display()->m_LoseController;
    lose.Show(nullptr);
    EXPECT_TRUE(WhollyAbove(lose.m_ContainerRectTrans.get())); // the entrance starts out of sight
    Wait(0.6);
    EXPECT_EQ(lose.m_ContainerRectTrans->anchoredPosition().y, 0.0f);
    lose.Hide(nullptr);
    Wait(0.6);
    EXPECT_TRUE(WhollyAbove(lose.m_ContainerRectTrans.get()));
}

// Tall phones (1080 x 2340 and taller) are where a fixed lift of 1500 left the panels' lower edges on screen.
INSTANTIATE_TEST_SUITE_P(GameDisplay, ScreenSizes,
                         ::testing::Values(Size{1080, 1920}, Size{720, 1280}, Size{1080, 2340}, Size{1080, 2400},
                                           Size{1440, 3200}, Size{768, 1024}, Size{1920, 1080}),
                         Name);

} // namespace
} // namespace flow_test
