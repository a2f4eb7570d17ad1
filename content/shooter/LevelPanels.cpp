// LevelPanels: layout of the heads-up display and the two end panels.
#include "content/shooter/LevelPanels.h"

#include "content/PopupParts.h"
#include "shooter/LevelController.h"
#include "shooter/LevelHud.h"

#include "engine/object/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

namespace content {
namespace {

using P = PopupParts;
// Anchors are fractions of the parent, measured from its bottom left, so offsets from kTop have a
// negative y to go down into the screen.
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr engine::Color kGold = engine::Color(1.0f, 0.82f, 0.35f, 1.0f);
constexpr engine::Color kCyan = engine::Color(0.35f, 0.9f, 1.0f, 1.0f);

// Makes the canvas object and returns its rect, which is the parent of the display and of both
// panels. MenuParts::Canvas follows the same scaling rule, so a change here belongs there too.
engine::RectTransform* Canvas() {
    engine::GameObject* go = engine::CreateGameObject("LevelCanvas");
    auto* rect = go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Canvas>();
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // A match of 1 scales by height and 0 by width. A 1200x1920 screen has aspect 0.625, above
    // 0.5625, and follows the height; 1080x2400 has 0.45 and follows the width. Exactly 9:16 takes
    // the width branch.
    scaler->SetMatchWidthOrHeight(aspect > 1080.0f / 1920.0f ? 1.0f : 0.0f);
    return rect;
}

// The LevelHud component sits on the canvas object itself. It gets the controller and the two
// texts by assignment after it is added, so it can't use them while AddComponent is still running.
void Hud(engine::RectTransform* canvas, LevelController& controller) {
    auto* hud = canvas->gameObject().AddComponent<LevelHud>();
    hud->LC = &controller;
    engine::RectTransform* bar = P::Rect("Hud", canvas, kTop, {1000.0f, 120.0f}, {0.0f, -90.0f});
    // The level number is turned into text once, here, so controller.levelNumber must be set
    // before Build is called; a later change to it doesn't reach this label.
    P::Label(P::Rect("HudLevel", bar, kCentre, {400.0f, 100.0f}), "Level " + std::to_string(controller.levelNumber), 48,
             true, P::MUTED);
    engine::Text* score = P::Label(P::Rect("HudScore", bar, {0.0f, 0.5f}, {380.0f, 100.0f}, {200.0f, 0.0f}), "0", 60, true);
    score->SetAlignment(engine::TextAnchor::MiddleLeft);
    engine::Text* time = P::Label(P::Rect("HudTime", bar, {1.0f, 0.5f}, {300.0f, 100.0f}, {-160.0f, 0.0f}), "00:00", 52);
    time->SetAlignment(engine::TextAnchor::MiddleRight);
    hud->score = score;
    hud->time = time;
}

// One line of the panel: a caption on the left and its value on the right.
engine::Text* Row(engine::RectTransform* panel, const std::string& name, const std::string& caption, float y,
                  const engine::Color& valueColor) {
    // The row is 700 wide and is split into two halves of 350. The offsets of 175 and -175 from
    // the left and right edges put each half's centre in place, so caption and value meet in the
    // middle without overlapping.
    engine::RectTransform* row = P::Rect(name + "Row", panel, kCentre, {700.0f, 86.0f}, {0.0f, y});
    engine::Text* label = P::Label(P::Rect(name + "Caption", row, {0.0f, 0.5f}, {350.0f, 86.0f}, {175.0f, 0.0f}),
                                   caption, 46, false, P::MUTED);
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    // The value text carries the bare name, for example "GOP_Score", while its row and caption get
    // the suffixes "Row" and "Caption". The returned pointer is how the result gets written later.
    engine::Text* value = P::Label(P::Rect(name, row, {1.0f, 0.5f}, {350.0f, 86.0f}, {-175.0f, 0.0f}), "", 52, true,
                                   valueColor);
    value->SetAlignment(engine::TextAnchor::MiddleRight);
    return value;
}

// What Panel hands back to Build: plain pointers to objects that live in the scene, none of them
// owned here. `card` is the parent for the buttons, `level2` is the text on the badge and `level`
// the line below it.
struct PanelTexts {
    engine::GameObject* panel;
    engine::RectTransform* card;
    engine::Text *level, *level2, *difficulty, *coins, *gems, *score, *time;
};

// A dimmed backdrop with a card: title, level badge, difficulty, the four results; buttons are added after.
PanelTexts Panel(engine::RectTransform* canvas, const std::string& name, const std::string& prefix,
                 const std::string& title, const engine::Color& titleColor) {
    // Backdrop and card both hang under this root, and it is what `panel` returns, so switching
    // that one object off hides the whole panel.
    engine::RectTransform* root = P::Stretch(name, canvas);
    P::ImageOn(root, "", engine::Color(0.02f, 0.03f, 0.08f, 0.72f), true);
    engine::RectTransform* card = P::Rect(name + "Card", root, kCentre, {900.0f, 1400.0f}, {0.0f, 20.0f});
    P::CardOn(card, "sprites/ui/panel.svg", 70.0f);
    P::Label(P::Rect(prefix + "Title", card, kTop, {800.0f, 130.0f}, {0.0f, -110.0f}), title, 96, true, titleColor);
    PanelTexts t{};
    t.panel = &root->gameObject();
    t.card = card;
    engine::RectTransform* badge = P::Rect(prefix + "Badge", card, kTop, {200.0f, 200.0f}, {0.0f, -300.0f});
    P::ImageOn(badge, "shooter/ui/badge.svg");
    t.level2 = P::Label(P::Stretch(prefix + "_Level2", badge), "", 84, true);
    t.level = P::Label(P::Rect(prefix + "_Level", card, kTop, {700.0f, 80.0f}, {0.0f, -450.0f}), "", 56, true);
    t.difficulty = P::Label(P::Rect(prefix + "_Difficulty", card, kTop, {700.0f, 70.0f}, {0.0f, -525.0f}), "", 46, true);
    // The rows are 86 high and their centres lie 90 apart (60, -30, -120, -210), which leaves a
    // gap of 4. A further row would go at -300 and come closer to the buttons at the bottom of the
    // card.
    t.score = Row(card, prefix + "_Score", "Score", 60.0f, P::TEXT);
    t.time = Row(card, prefix + "_Time", "Time", -30.0f, P::TEXT);
    t.coins = Row(card, prefix + "_Coins", "Coins", -120.0f, kGold);
    t.gems = Row(card, prefix + "_Gems", "Gems", -210.0f, kCyan);
    return t;
}

} // namespace

// Builds in one pass: event system, canvas, display, then the two panels, whose texts are copied
// into the controller's fields. Each call creates new objects and overwrites those fields, so it
// is meant to run once per scene. Both panels are still active when it returns.
void LevelPanels::Build(LevelController& controller, bool withNext) {
    engine::CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
    engine::RectTransform* canvas = Canvas();
    Hud(canvas, controller);
    // The button actions copy this reference and test it before calling, so a click with an empty
    // reference does nothing.
    const engine::Ref<LevelController> lc(&controller);

    PanelTexts gop = Panel(canvas, LevelPanelNames::GAME_OVER_PANEL, "GOP", "Game Over",
                           engine::Color(1.0f, 0.42f, 0.42f, 1.0f));
    engine::RectTransform* gopCard = gop.card;
    P::PillButton(LevelPanelNames::GOP_RESTART, gopCard, {0.5f, 0.0f}, {620.0f, 150.0f}, {0.0f, 300.0f}, P::PILL_ON,
                  "Try again", 60, [lc] { if (lc) lc->restartLevel(); });
    P::PillButton(LevelPanelNames::GOP_MENU, gopCard, {0.5f, 0.0f}, {620.0f, 130.0f}, {0.0f, 130.0f}, P::PILL_OFF,
                  "Main menu", 50, [lc] { if (lc) lc->MainMenu(); });
    // The controller reaches the panel through these fields. A text added to PanelTexts needs a
    // line here and another in the victory block below.
    controller.GameOverPanel = gop.panel;
    controller.GOP_Level = gop.level;
    controller.GOP_Level2 = gop.level2;
    controller.GOP_Difficulty = gop.difficulty;
    controller.GOP_Coins = gop.coins;
    controller.GOP_Gems = gop.gems;
    controller.GOP_Score = gop.score;
    controller.GOP_Time = gop.time;

    // The prefix "VP" keeps the object names apart from the first panel's, for example "VP_Score"
    // beside "GOP_Score".
    PanelTexts vp = Panel(canvas, LevelPanelNames::VICTORY_PANEL, "VP", "Victory!", engine::Color(0.5f, 1.0f, 0.6f, 1.0f));
    engine::RectTransform* vpCard = vp.card;
    if (withNext) {
        P::PillButton(LevelPanelNames::VP_NEXT, vpCard, {0.5f, 0.0f}, {620.0f, 150.0f}, {0.0f, 300.0f}, P::PILL_ON,
                      "Next level", 60, [lc] { if (lc) lc->NextLevel(); });
    }
    // With a next button at 300, Replay and Menu go below it at 130; without one they move up to
    // 300 and take its place. They are 300 wide at -165 and 165, so 30 units stay free between
    // them.
    const float low = withNext ? 130.0f : 300.0f;
    P::PillButton(LevelPanelNames::VP_RESTART, vpCard, {0.5f, 0.0f}, {300.0f, 130.0f}, {-165.0f, low}, P::PILL_OFF,
                  "Replay", 48, [lc] { if (lc) lc->restartLevel(); });
    P::PillButton(LevelPanelNames::VP_MENU, vpCard, {0.5f, 0.0f}, {300.0f, 130.0f}, {165.0f, low}, P::PILL_OFF, "Menu",
                  48, [lc] { if (lc) lc->MainMenu(); });
    controller.VictoryPanel = vp.panel;
    controller.VP_Level = vp.level;
    controller.VP_Level2 = vp.level2;
    controller.VP_Difficulty = vp.difficulty;
    controller.VP_Coins = vp.coins;
    controller.VP_Gems = vp.gems;
    controller.VP_Score = vp.score;
    controller.VP_Time = vp.time;
}

} // namespace content
