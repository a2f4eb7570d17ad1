// SettingsPopup: layout and wiring of the settings popup.
#include "content/SettingsPopup.h"

#include "content/HomeScene.h"
#include "content/PopupParts.h"
#include "puzzle/ui/GUISettings.h"

#include "engine/object/Objects.h"
#include "engine/render/Sprites.h"
#include "engine/scene/SceneManager.h"

#include <functional>

namespace content {
namespace {

using Kelvo::Trezmo::UI::GUISettings;
using P = PopupParts;

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kLeft{0.0f, 0.5f};
constexpr glm::vec2 kRight{1.0f, 0.5f};

// One switch row: what it switches (a picture that shows on or off, and its name) on the left, the switch on
// the right. Returns the switch's image; the picture's through `face`.
engine::Image* BuildSwitch(engine::Transform* panel, float y, const std::string& icon, const std::string& name,
                           const char* buttonName, std::function<void()> onClick, engine::Image** face) {
    engine::RectTransform* row = P::Rect(name + "Row", panel, kTop, {720.0f, 130.0f}, {0.0f, y});
    *face = P::ImageOn(P::Rect(name + "Icon", row, kLeft, {110.0f, 110.0f}, {55.0f, 0.0f}), icon);
    (*face)->SetPreserveAspect(true);
    engine::Text* label = P::Label(P::Rect(name + "Label", row, kLeft, {320.0f, 110.0f}, {300.0f, 0.0f}), name, 52, true);
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    engine::Button* button =
        P::ButtonOn(P::Rect(buttonName, row, kRight, {170.0f, 120.0f}, {-85.0f, 0.0f}), "", std::move(onClick));
    return button->gameObject().GetComponent<engine::Image>();
}

} // namespace

GUISettings* SettingsPopup::Build(engine::Transform* canvas, bool homeButton) {
    engine::RectTransform* root = P::Stretch(ROOT, canvas);
    auto* settings = root->gameObject().AddComponent<GUISettings>();
    const engine::Ref<GUISettings> ref(settings);
    // The switches have faces of their own: a cross like the close button's, right under it, read as "close".
    settings->m_TickSprite = engine::Sprites::Get("sprites/ui/switch_on.svg");
    settings->m_XSprite = engine::Sprites::Get("sprites/ui/switch_off.svg");
    settings->m_SoundOnFace = engine::Sprites::Get("sprites/ui/button_sound_on.svg");
    settings->m_SoundOffFace = engine::Sprites::Get("sprites/ui/button_sound_off.svg");
    settings->m_MusicOnFace = engine::Sprites::Get("sprites/ui/button_music_on.svg");
    settings->m_MusicOffFace = engine::Sprites::Get("sprites/ui/button_music_off.svg");
    if (homeButton) settings->m_OpenHome = std::function<void()>([] { engine::SceneManager::LoadScene(kHomeScene); });

    // The backdrop catches taps while the popup is open, so the level behind it takes none.
    settings->m_ShadowImage = P::ImageOn(P::Stretch("SettingsShadow", root), "", engine::Color::Clear(), true);

    engine::RectTransform* panel = P::Rect("SettingsPanel", root, kCentre, {900.0f, homeButton ? 900.0f : 760.0f});
    P::CardOn(panel, "sprites/ui/panel_small.svg", 70.0f)->SetRaycastTarget(true);
    settings->m_ContainerRectTrans = panel;
    P::Label(P::Rect("SettingsTitle", panel, kTop, {500.0f, 110.0f}, {0.0f, -85.0f}), "Settings", 64, true);
    P::ButtonOn(P::Rect(CLOSE_BUTTON, panel, {1.0f, 1.0f}, {120.0f, 120.0f}, {-40.0f, -40.0f}),
                "sprites/ui/button_close.svg", [ref] {
                    if (ref) ref->Close();
                });

    engine::Image* face = nullptr;
    settings->m_SoundImage = BuildSwitch(
        panel, -230.0f, "sprites/ui/button_sound_on.svg", "Sound", SOUND_BUTTON,
        [ref] {
            if (ref) ref->SwitchSound();
        },
        &face);
    settings->m_SoundFaceImage = face;
    settings->m_MusicImage = BuildSwitch(
        panel, -380.0f, "sprites/ui/button_music_on.svg", "Music", MUSIC_BUTTON,
        [ref] {
            if (ref) ref->SwitchMusic();
        },
        &face);
    settings->m_MusicFaceImage = face;
    // The way back to Home from a level, for players without an Escape key.
    if (homeButton)
        P::PillButton(HOME_BUTTON, panel, kTop, {720.0f, 120.0f}, {0.0f, -560.0f}, P::PILL_OFF, "Home", 48, [ref] {
            if (ref) ref->OpenHome();
        });
    P::PillButton(TERMS_BUTTON, panel, {0.5f, 0.0f}, {340.0f, 110.0f}, {-185.0f, 150.0f}, P::PILL_OFF, "Terms", 44,
                  [ref] {
                      if (ref) ref->OpenPolicy();
                  });
    P::PillButton(RATE_BUTTON, panel, {0.5f, 0.0f}, {340.0f, 110.0f}, {185.0f, 150.0f}, P::PILL_ON, "Rate us", 44,
                  [ref] {
                      if (ref) ref->OpenRating();
                  });
    return settings;
}

} // namespace content
