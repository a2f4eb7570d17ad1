// HintUI: the hint button, its price label and the dead-end offer, wired to GUIHint.
#include "content/HintUI.h"

#include "content/PopupParts.h"
#include "puzzle/ui/CanvasResize.h"
#include "puzzle/ui/GUIHint.h"
#include "puzzle/ui/GUIShop.h"
#include "puzzle/ui/GameDisplay.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Screen.h"

namespace content {

using Kelvo::Trezmo::UI::GUIHint;
using P = PopupParts;

namespace {
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTopRight{1.0f, 1.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
} // namespace

GUIHint* HintUI::Build(engine::Transform* canvas, Kelvo::Trezmo::UI::GameDisplay* display) {
    if (!canvas) return nullptr;
    // The button stands under the settings button, as the coin balance does under the shop button, in the
    // same 9:16 column as the other HUD buttons; its price reads beside it. Both keep above the top of the
    // tallest level, which reaches 373 units below the canvas's top edge.
    const float aspect = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    engine::RectTransform* column =
        P::ThumbColumn("HintColumn", canvas, P::CanvasSize(Kelvo::Trezmo::UI::CanvasResize::MatchFor(aspect)));
    engine::RectTransform* button = P::Rect(HINT_BUTTON, column, kTopLeft, {150.0f, 150.0f}, {110.0f, -290.0f});
    auto* hint = button->gameObject().AddComponent<GUIHint>();
    const engine::Ref<GUIHint> self(hint);
    P::ButtonOn(button, "sprites/ui/button_hint.svg", [self] {
        if (self) self->ShowHint();
    });
    hint->m_PriceText = P::Label(P::Rect("HintPrice", column, kTopLeft, {200.0f, 56.0f}, {300.0f, -290.0f}),
                                 GUIHint::PriceLabel(0), 34, true, P::ACCENT);
    hint->m_PriceText->SetAlignment(engine::TextAnchor::MiddleLeft);

    engine::RectTransform* popup = P::Stretch(DEAD_END_POPUP, canvas);
    hint->m_DeadEndContainer = &popup->gameObject();
    // Takes every press meant for what lies beneath, while the character cannot move either.
    P::ImageOn(P::Stretch("DeadEndShadow", popup), "", engine::Color::Black().WithAlpha(0.6f), true);
    engine::RectTransform* panel = P::Rect("DeadEndPanel", popup, kCentre, {900.0f, 700.0f});
    P::ImageOn(panel, "sprites/ui/panel_small.svg");
    P::Label(P::Rect("DeadEndTitle", panel, kCentre, {780.0f, 120.0f}, {0.0f, 235.0f}), "No way to win from here", 54,
             true);
    P::Label(P::Rect("DeadEndText", panel, kCentre, {780.0f, 170.0f}, {0.0f, 75.0f}),
             "A tile can no longer be reached.\nRestart the level to paint it.", 40);
    P::ButtonOn(P::Rect(DEAD_END_RESTART, panel, kCentre, {160.0f, 160.0f}, {0.0f, -130.0f}),
                "sprites/ui/button_restart.svg", [self] {
                    if (self) self->RestartVariant();
                });
    P::Label(P::Rect("DeadEndRestartLabel", panel, kCentre, {300.0f, 70.0f}, {0.0f, -255.0f}), "Restart", 36);
    P::ButtonOn(P::Rect(DEAD_END_CLOSE, panel, kTopRight, {110.0f, 110.0f}, {-40.0f, -40.0f}),
                "sprites/ui/button_close.svg", [self] {
                    if (self) self->HideDeadEnd();
                });
    popup->gameObject().SetActive(false);

    // Beneath the shop's popup, which covers the whole screen when it opens.
    if (display && display->m_Shop) {
        for (engine::Transform* t = &display->m_Shop->transform(); t; t = t->parent())
            if (t->parent() == canvas) {
                column->SetSiblingIndex(t->GetSiblingIndex());
                break;
            }
    }
    return hint;
}

} // namespace content
