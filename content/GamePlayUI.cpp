// GamePlayUI: layout and wiring of the puzzle's screens.
#include "content/GamePlayUI.h"

#include "content/HintUI.h"
#include "content/PopupParts.h"
#include "content/ShopSettingsUI.h"
#include "content/UIParts.h"
#include "puzzle/ui/CanvasResize.h"
#include "puzzle/ui/GUICoinCounter.h"
#include "puzzle/ui/GUIComingSoon.h"
#include "puzzle/ui/GUILevelController.h"
#include "puzzle/ui/GUILose.h"
#include "puzzle/ui/GUITransition.h"
#include "puzzle/ui/GUIWin.h"
#include "puzzle/ui/GameDisplay.h"

#include "engine/object/Objects.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

using namespace Kelvo::Trezmo::UI;
using U = UIParts;

// Anchors are fractions of the parent, x from left to right and y from bottom to top. Offsets
// count from the anchor to the rectangle's middle, so under kTop a negative y moves down: the
// HUD's -130 with a height of 260 puts its upper edge exactly on the parent's.
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
// Opaque here; each use sets its own strength through WithAlpha, 0.45 for the win dim and 0.35 for
// the card's shadow.
const engine::Color kShadow = engine::Color::Black();

// Lays out the badge and the three check marks inside a 260-unit strip and returns the controller
// that holds the parts that change. Measured from the strip's middle, the badge covers y -40 to
// 100 and the checks -121 to -49, so they stay 9 units apart and inside the strip's ±130.
GUILevelController* BuildHud(engine::Transform* safeArea) {
    engine::RectTransform* hud = U::Rect("LevelHud", safeArea, kTop, {1080.0f, 260.0f}, {0.0f, -130.0f});
    auto* controller = hud->gameObject().AddComponent<GUILevelController>();
    engine::RectTransform* badge = U::Rect("LevelBadge", hud, kCentre, {460.0f, 140.0f}, {0.0f, 30.0f});
    U::ImageOn(badge, "sprites/ui/level_badge.svg");
    controller->m_LevelText = U::Label(U::Stretch("LevelText", badge), "Level 1", 58, true, U::TEXT);
    // x comes out as -100, 0 and 100; at 72 units wide the marks leave gaps of 28.
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 at{-100.0f + 100.0f * static_cast<float>(i), -85.0f};
        const std::string index = std::to_string(i);
        U::ImageOn(U::Rect("CheckOff" + index, hud, kCentre, {72.0f, 72.0f}, at), "sprites/ui/check_off.svg");
        // Same place and size as the empty box, but created after it, so it draws on top. The
        // empty box is never handed over and simply shows whenever its "on" image is hidden.
        engine::RectTransform* onRect = U::Rect("CheckOn" + index, hud, kCentre, {72.0f, 72.0f}, at);
        engine::Image* on = U::ImageOn(onRect, "sprites/ui/check_on.svg");
        // Added from left to right, so an index in the list is also the position on screen.
        controller->m_CheckBoxImages.Add(engine::Ref<engine::Image>(on));
    }
    return controller;
}

// The balance under the shop button, in the HUD's 9:16 column; coins fly to it across the safe area.
GUICoinCounter* BuildCoinCounter(engine::Transform* safeArea) {
    // Both sides are cast before dividing, since whole numbers would lose the fraction: 1080 x
    // 1920 gives 1.78, not 1. The value is taken once, while the scene is built.
    const float aspect = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    engine::RectTransform* column = U::ThumbColumn("CoinColumn", safeArea, U::CanvasSize(CanvasResize::MatchFor(aspect)));
    // Measured down from the column's top, the pill covers 217 to 307 and the pending amount below
    // it starts at 310, so the two never touch.
    engine::RectTransform* pill = U::Rect("HudCoins", column, {1.0f, 1.0f}, {250.0f, 90.0f}, {-145.0f, -262.0f});
    U::ImageOn(pill, "sprites/ui/level_badge.svg");
    auto* counter = pill->gameObject().AddComponent<GUICoinCounter>();
    engine::RectTransform* icon = U::Rect("HudCoinIcon", pill, {0.0f, 0.5f}, {62.0f, 62.0f}, {50.0f, 3.0f});
    U::ImageOn(icon, "sprites/ui/coin_icon.svg");
    counter->m_Icon = icon;
    counter->m_CoinText = U::Label(U::Rect(GamePlayUI::HUD_COIN_TEXT, pill, kCentre, {150.0f, 80.0f}, {30.0f, 3.0f}),
                                   "0", 44, true, U::ACCENT);
    // A child of the column rather than of the pill, so its offset counts from the column's top
    // right corner, like the pill's own.
    counter->m_PendingText = U::Label(U::Rect("HudPendingCoins", column, {1.0f, 1.0f}, {200.0f, 70.0f}, {-145.0f, -345.0f}),
                                      "+0", 44, true, U::ACCENT);
    counter->m_FlightLayer = safeArea;
    counter->m_CoinSprite = engine::Sprites::Get("sprites/ui/coin_icon.svg");
    return counter;
}

// GUIWin sits on the root and everything visible hangs from the container below it. Switching the
// container off therefore hides the overlay without deactivating the object that carries the
// component.
GUIWin* BuildWin(engine::Transform* canvas) {
    engine::RectTransform* root = U::Stretch("WinScreen", canvas);
    auto* win = root->gameObject().AddComponent<GUIWin>();
    engine::RectTransform* container = U::Stretch("WinContainer", root);
    win->m_Container = &container->gameObject();
    // Takes the presses meant for the overlay's tap, so no button under it opens on the same tap.
    U::ImageOn(U::Stretch("WinDim", container), "", kShadow.WithAlpha(0.45f), true);
    engine::RectTransform* banner = U::Rect("WinBanner", container, kCentre, {800.0f, 320.0f}, {0.0f, 160.0f});
    U::ImageOn(banner, "sprites/ui/win_banner.svg");
    U::Label(U::Rect("WinTitle", banner, kCentre, {560.0f, 110.0f}, {0.0f, -10.0f}), "Level complete!", 52, true,
             U::TEXT);
    // A soft card under the coins won and the hint, so they read over the walls of a big level.
    PopupParts::CardOn(U::Rect("WinCardShadow", container, kCentre, {640.0f, 270.0f}, {0.0f, -145.0f}),
                       PopupParts::PILL_OFF, 40.0f)
        ->SetColor(kShadow.WithAlpha(0.35f));
    // Created after its shadow and 10 units higher, so only a strip of the shadow shows below it.
    // The card covers y 0 to -270: it begins where the banner's rectangle ends, and holds the
    // coins (0 to -120) and the hint (-150 to -250).
    PopupParts::CardOn(U::Rect("WinCard", container, kCentre, {640.0f, 270.0f}, {0.0f, -135.0f}), PopupParts::PILL_OFF,
                       40.0f);
    engine::RectTransform* coins = U::Rect("WinCoins", container, kCentre, {420.0f, 120.0f}, {0.0f, -60.0f});
    U::ImageOn(U::Rect("WinCoinIcon", coins, kCentre, {96.0f, 96.0f}, {-80.0f, 0.0f}), "sprites/ui/coin_icon.svg");
    // The row is handed over as well as its text, so the icon and the amount can be moved or
    // hidden together.
    win->m_CoinsWonRow = coins;
    win->m_CoinsWonText =
        U::Label(U::Rect(GamePlayUI::WIN_COINS_TEXT, coins, kCentre, {220.0f, 110.0f}, {60.0f, 0.0f}), "+0", 72, true,
                 U::ACCENT);
    win->m_CoinSprite = engine::Sprites::Get("sprites/ui/coin_icon.svg");
    U::Label(U::Rect("WinHint", container, kCentre, {900.0f, 100.0f}, {0.0f, -200.0f}), "Tap to continue", 46, false,
             U::TEXT);
    return win;
}

// Builds the continue popup in its starting state: shade transparent, panel above the screen.
// GUILose receives the parts it has to change, and the three buttons call back into it.
GUILose* BuildLose(engine::Transform* canvas) {
    engine::RectTransform* root = U::Stretch("LoseScreen", canvas);
    auto* lose = root->gameObject().AddComponent<GUILose>();
    // The button handlers capture this reference instead of the raw pointer and test it before
    // each call, so a press does nothing when it is empty.
    engine::Ref<GUILose> self(lose);
    // Starts fully transparent, yet the last argument makes it take presses, so while it is active
    // it blocks what lies beneath even when it cannot be seen.
    lose->m_ShadowImage = U::ImageOn(U::Stretch("LoseShadow", root), "", engine::Color::Clear(), true);
    // Built with the video button's row; the popup drops that row (and its height) while there is no video.
    constexpr float kVideoRow = 200.0f;
    // Starts out of view: its lower edge is at 2000 - 550 = 1450, while the 1920-unit reference
    // canvas ends 960 above its middle. What the panel holds is anchored to its top edge, so a
    // change of height leaves those distances as they are.
    engine::RectTransform* panel = U::Rect("LosePanel", root, kCentre, {900.0f, 1100.0f}, {0.0f, 2000.0f});
    lose->m_ContainerRectTrans = panel;
    lose->m_VideoRowHeight = kVideoRow;
    U::ImageOn(panel, "sprites/ui/panel.svg");
    U::Label(U::Rect("LoseTitle", panel, kTop, {700.0f, 120.0f}, {0.0f, -105.0f}), "Continue?", 66, true, U::TEXT);
    lose->m_ProgressText = U::Label(U::Rect("LoseCountdown", panel, kTop, {400.0f, 170.0f}, {0.0f, -300.0f}), "7s",
                                    130, true, U::ACCENT);
    // The balance starts a small gap right of the coin, so a four-digit balance never runs into it.
    engine::RectTransform* balance = U::Rect("CoinBalance", panel, kTop, {400.0f, 100.0f}, {0.0f, -470.0f});
    U::ImageOn(U::Rect("CoinIcon", balance, kCentre, {80.0f, 80.0f}, {-70.0f, 0.0f}), "sprites/ui/coin_icon.svg");
    lose->m_CurrentCoinText = U::Label(U::Rect("CoinText", balance, kCentre, {200.0f, 100.0f}, {85.0f, 0.0f}), "0", 60,
                                       true, U::ACCENT);
    // Left aligned, so more digits grow away from the coin: the coin ends at -30 and the text box
    // starts at -15.
    lose->m_CurrentCoinText->SetAlignment(engine::TextAnchor::MiddleLeft);

    engine::RectTransform* buy = U::Rect(GamePlayUI::BUY_TO_CONTINUE, panel, kTop, {420.0f, 170.0f}, {0.0f, -670.0f});
    U::ButtonOn(buy, "sprites/ui/button_continue.svg", [self] {
        if (self) self->BuyToContinue();
    });
    // Fetched after ButtonOn has put the picture on the object. The image and both sprites go to
    // GUILose together, so the button can change its look without being rebuilt.
    lose->m_BuyButtonImage = buy->gameObject().GetComponent<engine::Image>();
    lose->m_BuySprite = engine::Sprites::Get("sprites/ui/button_continue.svg");
    lose->m_BuyDisabledSprite = engine::Sprites::Get("sprites/ui/button_continue_off.svg");
    lose->m_CostToContinueText =
        U::Label(U::Rect("CostText", buy, kCentre, {80.0f, 100.0f}, {-45.0f, 0.0f}), "5", 56, true, U::TEXT);
    U::Label(U::Rect("BuyLabel", buy, kCentre, {220.0f, 100.0f}, {75.0f, 0.0f}), "Continue", 38, true, U::TEXT);

    // The same constant gives this offset and m_VideoRowHeight, so the two must change together.
    // The button's lower edge is at 870 + 85 = 955 of 1100, leaving 145; without the row, the buy
    // button ends at 755 of 900, the same margin.
    engine::RectTransform* video =
        U::Rect(GamePlayUI::WATCH_TO_CONTINUE, panel, kTop, {420.0f, 170.0f}, {0.0f, -670.0f - kVideoRow});
    U::ButtonOn(video, "sprites/ui/button_video.svg", [self] {
        if (self) self->WatchToContinue();
    });
    // The whole object is handed over; its label is a child, so hiding the button hides both.
    lose->m_WatchVideoButton = &video->gameObject();
    lose->m_WatchToContinueText =
        U::Label(U::Rect("VideoLabel", video, kCentre, {260.0f, 100.0f}, {60.0f, 0.0f}), "Watch video", 38, true,
                 U::TEXT);

    engine::RectTransform* close =
        U::Rect(GamePlayUI::CLOSE_LOSE, panel, {1.0f, 1.0f}, {140.0f, 140.0f}, {-80.0f, -80.0f});
    U::ButtonOn(close, "sprites/ui/button_close.svg", [self] {
        if (self) self->Close();
    });
    return lose;
}

// Follows the pattern of the lose popup: a transparent shade that takes presses, handlers that
// test their reference, and a panel parked above the screen, here with its lower edge at 1500 -
// 350 = 1150.
GUIComingSoon* BuildComingSoon(engine::Transform* canvas) {
    engine::RectTransform* root = U::Stretch("ComingSoonScreen", canvas);
    auto* soon = root->gameObject().AddComponent<GUIComingSoon>();
    engine::Ref<GUIComingSoon> self(soon);
    soon->m_ShadowImage = U::ImageOn(U::Stretch("ComingSoonShadow", root), "", engine::Color::Clear(), true);
    engine::RectTransform* panel = U::Rect("ComingSoonPanel", root, kCentre, {900.0f, 700.0f}, {0.0f, 1500.0f});
    soon->m_ContainerRectTrans = panel;
    U::ImageOn(panel, "sprites/ui/panel_small.svg");
    U::Label(U::Rect("ComingSoonTitle", panel, kCentre, {760.0f, 120.0f}, {0.0f, 245.0f}), "Coming soon!", 64, true,
             U::TEXT);
    U::Label(U::Rect("ComingSoonText", panel, kCentre, {760.0f, 160.0f}, {0.0f, 80.0f}),
             "You have played every level.\nNew ones are on their way!", 40, false, U::TEXT);
    engine::RectTransform* last =
        U::Rect(GamePlayUI::PLAY_LAST_LEVEL, panel, kCentre, {160.0f, 160.0f}, {-250.0f, -130.0f});
    U::ButtonOn(last, "sprites/ui/button_restart.svg", [self] {
        if (self) self->PlayLastLevel();
    });
    // A child of the panel, not of the button, so moving the button means moving this label too.
    U::Label(U::Rect("PlayLastLevelLabel", panel, kCentre, {300.0f, 70.0f}, {-250.0f, -255.0f}), "Play again", 36,
             false, U::TEXT);
    engine::RectTransform* first =
        U::Rect(GamePlayUI::PLAY_FROM_START, panel, kCentre, {420.0f, 170.0f}, {110.0f, -130.0f});
    U::ButtonOn(first, "sprites/ui/button_play.svg", [self] {
        if (self) self->PlayFromStart();
    });
    U::Label(U::Rect("PlayFromStartLabel", panel, kCentre, {420.0f, 70.0f}, {110.0f, -255.0f}), "From level 1", 36,
             false, U::TEXT);
    return soon;
}

} // namespace

// Creation order matters here: among the canvas's children, a later one draws over the earlier
// ones and gets presses first.
GameDisplay* GamePlayUI::Build(engine::Transform* camera) {
    engine::GameObject* canvasObject = engine::CreateGameObject("GameCanvas");
    auto* canvasRect = canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::CanvasScaler>();
    // Holds the HUD, the balance and the instruction. The win, lose and coming-soon screens and
    // the fade hang from the canvas itself, so their shades cover the whole screen and not just
    // this area.
    engine::RectTransform* safeArea = U::Stretch("SafeArea", canvasRect);
    canvasObject->AddComponent<CanvasResize>(); // after SafeArea exists: it anchors that child when it wakes

    auto* display = canvasObject->AddComponent<GameDisplay>();
    display->m_CameraTransform = camera;
    display->m_LevelDisplayController = BuildHud(safeArea);
    display->m_CoinCounter = BuildCoinCounter(safeArea);
    // Covers 45 to 175 units above the bottom edge, within the 200 kept free of the level.
    display->m_InstructionText =
        U::Label(U::Rect("InstructionText", safeArea, kBottom, {980.0f, 130.0f}, {0.0f, 110.0f}),
                 "Swipe to slide. Paint every tile!", 44, false, U::TEXT);
    // The HUD's shop and settings buttons and their popups, under the win, lose and coming-soon screens and the
    // fade, which cover them (and keep them from being pressed) while they are up.
    ShopSettingsUI::Build(canvasRect, display);
    // Must follow the shop's build: it reads display->m_Shop to slide its button beneath that
    // popup. With no shop set, the button would stay above the popups made before it.
    HintUI::Build(canvasRect, display);
    display->m_WinController = BuildWin(canvasRect);
    display->m_LoseController = BuildLose(canvasRect);
    display->m_ComingSoonController = BuildComingSoon(canvasRect);

    // Built last, so it covers every other screen. It starts opaque black, which hides the scene
    // until the image's colour is changed.
    engine::RectTransform* fade = U::Stretch("Transition", canvasRect);
    auto* transition = fade->gameObject().AddComponent<GUITransition>();
    transition->m_TransitionImage = U::ImageOn(fade, "", engine::Color::Black());
    display->m_Transition = transition;
    return display;
}

} // namespace content
