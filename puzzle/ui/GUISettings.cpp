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

float GUISettings::hiddenY() const { return PopupSlide::HiddenY(m_ContainerRectTrans.get(), HIDDEN_Y); }
namespace {

void Click() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
}

} // namespace

void GUISettings::Configure() {
    m_IsOpen = false;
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

void GUISettings::RefreshIcons() {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    if (m_SoundImage) m_SoundImage->SetSprite(sound->IsSoundOn() ? m_TickSprite.get() : m_XSprite.get());
    if (m_MusicImage) m_MusicImage->SetSprite(sound->IsMusicOn() ? m_TickSprite.get() : m_XSprite.get());
}

} // namespace Kelvo::Trezmo::UI
