// GUISettings: the popup's entrance and exit, the two switches and the two links.
#include "puzzle/ui/GUISettings.h"

#include "feedback/SoundManager.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/player/Player.h"
#include "puzzle/ui/PopupSlide.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/tween/TweenShortcuts.h"

namespace Kelvo::Trezmo::UI {

// Runs a popup that slides in and out over the game and turns its button presses into sound
// switches, opened links or a scene callback. Configure parks the panel at its hidden height with
// the backdrop off; Show and Close then pass the same two tween ids to PopupSlide, and the end of
// Close gives input back to the player. The switch states live in the sound manager: each switch
// method changes them there, and RefreshIcons reads them back into the pictures.
float GUISettings::hiddenY() const { return PopupSlide::HiddenY(m_ContainerRectTrans.get(), HIDDEN_Y); }
namespace {

void Click() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
}

} // namespace

void GUISettings::Configure() {
    m_IsOpen = false;
    // Arms the home button again; after an accepted press OpenHome stays inert until Configure
    // runs once more.
    m_HomeAsked = false;
    if (m_ShadowImage) {
        m_ShadowImage->SetEnabled(false);
        m_ShadowImage->SetColor(engine::Color::Clear());
    }
    if (m_ContainerRectTrans) m_ContainerRectTrans->SetAnchoredPosition({0.0f, hiddenY()});
    RefreshIcons();
}

void GUISettings::Show() {
    m_IsOpen = true;
    PopupSlide::In(m_ShadowImage.get(), m_ContainerRectTrans.get(), {SHADOW_TWEEN_ID, PANEL_TWEEN_ID}, SHADOW_ALPHA,
                   hiddenY());
}

void GUISettings::Close() {
    m_IsOpen = false;
    Click();
    PopupSlide::Out(m_ShadowImage.get(), m_ContainerRectTrans.get(), {SHADOW_TWEEN_ID, PANEL_TWEEN_ID}, hiddenY(),
                    [self = engine::Ref<GUISettings>(this)] {
                        // The slide may outlast the popup, so the callback holds a Ref and gives
                        // up when that no longer resolves.
                        if (!self) return;
                        GameManager* manager = GameManager::s_InstanceExists() ? GameManager::Instance() : nullptr;
                        if (manager && manager->player()) manager->player()->CanPlay(true);
                    });
}

void GUISettings::SwitchSound() {
    // The click comes first, so turning effects off is still heard and turning them on is silent.
    Click();
    if (SoundManager* sound = SoundManager::Instance()) sound->SwitchSound();
    RefreshIcons();
}

void GUISettings::SwitchMusic() {
    Click();
    if (SoundManager* sound = SoundManager::Instance()) sound->SwitchMusic();
    RefreshIcons();
}

void GUISettings::OpenPolicy() {
    Click();
    const std::string url = TermsUrl();
    if (url.empty()) {
        engine::Log::Errorf("GUISettings: the setting \"{}\" holds no terms page address.", TERMS_URL_SETTING);
        return;
    }
    engine::Application::OpenURL(url);
}

void GUISettings::OpenRating() {
    Click();
    engine::Application::OpenURL(RatingUrl());
}

std::string GUISettings::TermsUrl() { return engine::Settings::GetString(TERMS_URL_SETTING); }

std::string GUISettings::RatingUrl() { return RATING_URL_PREFIX + engine::Application::identifier(); }

void GUISettings::OpenHome() {
    Click();
    // A second press while the scene is being replaced would queue a second load.
    if (m_HomeAsked || !m_OpenHome.get()) return;
    // Set before the handler runs, so a press that arrives during the call is already refused. A
    // press without a handler returns earlier and leaves the flag clear.
    m_HomeAsked = true;
    m_OpenHome.get()();
}

void GUISettings::RefreshIcons() {
    SoundManager* sound = SoundManager::Instance();
    // Without a sound manager there is no state to read, and the pictures keep their last look.
    if (!sound) return;
    const bool soundOn = sound->IsSoundOn(), musicOn = sound->IsMusicOn();
    if (m_SoundImage) m_SoundImage->SetSprite(soundOn ? m_TickSprite.get() : m_XSprite.get());
    if (m_MusicImage) m_MusicImage->SetSprite(musicOn ? m_TickSprite.get() : m_XSprite.get());
    // A face whose sprite is not set keeps the picture it has, whereas the tick and cross above
    // are assigned without that check.
    auto face = [](const Kelvo::RefField<engine::Image>& image, const std::shared_ptr<engine::Sprite>& look) {
        if (image && look) image->SetSprite(look);
    };
    face(m_SoundFaceImage, soundOn ? m_SoundOnFace.get() : m_SoundOffFace.get());
    face(m_MusicFaceImage, musicOn ? m_MusicOnFace.get() : m_MusicOffFace.get());
}

} // namespace Kelvo::Trezmo::UI
