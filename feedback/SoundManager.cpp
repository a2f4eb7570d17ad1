// SoundManager: music and effects gated by the switches in the preference store.
#include "feedback/SoundManager.h"

#include "core/Consts.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Kelvo::Trezmo {

using engine::PlayerPrefs;

// Plays music and effects only while their stored switches are on. No switch is cached in a
// member: the two getters read the preference store, and both the toggles and the play methods go
// through them. Effects pass through PlayEffect, which holds the single check, while music goes
// through PlayBackground.
bool SoundManager::IsSoundOn() const { return PlayerPrefs::GetInt(Consts::PREFS_SOUND_SWITCH, 1) == 1; }

bool SoundManager::IsMusicOn() const { return PlayerPrefs::GetInt(Consts::PREFS_MUSIC_SWITCH, 1) == 1; }

// Any stored value but 1 reads as off, so the first toggle from such a value stores 1.
void SoundManager::SwitchSound() { PlayerPrefs::SetInt(Consts::PREFS_SOUND_SWITCH, IsSoundOn() ? 0 : 1); }

void SoundManager::SwitchMusic() {
    // Read before the write below, since afterwards IsMusicOn would give the new state and the
    // branches would swap.
    const bool wasOn = IsMusicOn();
    PlayerPrefs::SetInt(Consts::PREFS_MUSIC_SWITCH, wasOn ? 0 : 1);
    if (wasOn) {
        if (m_MusicSource) m_MusicSource->Stop();
    } else {
        // PlayBackground checks the switch itself, so this works only because the new value is
        // already stored.
        PlayBackground();
    }
}

void SoundManager::PlayBackground() {
    if (!IsMusicOn() || !m_MusicSource) return;
    m_MusicSource->SetClip(m_MusicClip.get());
    m_MusicSource->Play();
}

void SoundManager::PauseBackground() {
    // The switch is left alone, so a later PlayBackground can start the music again without a
    // toggle.
    if (m_MusicSource) m_MusicSource->Stop();
}

// Silent when effects are off or no source is bound, so callers need no check of their own.
void SoundManager::PlayEffect(const engine::AudioClipPtr& clip) {
    // The store is read on every call, so a switch takes effect on the very next effect.
    if (!IsSoundOn() || !m_SFXSource) return;
    m_SFXSource->PlayOneShot(clip, 1.0f);
}

// These wrappers only choose the clip; a new effect needs a clip field and one such line, and gets
// the switch check from PlayEffect.
void SoundManager::PlayClick() { PlayEffect(m_ClickClip); }
void SoundManager::PlayBat() { PlayEffect(m_BatClip); }
void SoundManager::PlayBuy() { PlayEffect(m_BuyClip); }
void SoundManager::PlayCannonShot() { PlayEffect(m_CannonShotClip); }
void SoundManager::PlayCoin() { PlayEffect(m_CoinClip); }
void SoundManager::PlayDeath() { PlayEffect(m_DeathClip); }
void SoundManager::PlayBigHeadAttack() { PlayEffect(m_BigHeadAttackClip); }
void SoundManager::PlayBigHeadOff() { PlayEffect(m_BigHeadOffClip); }
void SoundManager::PlayHitWall() { PlayEffect(m_HitWallClip); }
void SoundManager::PlayStartGame() { PlayEffect(m_StartGameClip); }
void SoundManager::PlayPortal() { PlayEffect(m_PortalClip); }
void SoundManager::PlayRescueNo() { PlayEffect(m_RescueNoClip); }
void SoundManager::PlayRescueYes() { PlayEffect(m_RescueYesClip); }
void SoundManager::PlayRevive() { PlayEffect(m_ReviveClip); }
void SoundManager::PlayWin() { PlayEffect(m_WinClip); }
void SoundManager::PlayShifter() { PlayEffect(m_ShifterClip); }
void SoundManager::PlaySpikeOn() { PlayEffect(m_SpikeOnClip); }
void SoundManager::PlaySpikeOff() { PlayEffect(m_SpikeOffClip); }

} // namespace Kelvo::Trezmo
