// SoundManager: the puzzle's background music, its one-shot effects and the two sound switches.
#pragma once

#include "core/Field.h"
#include "core/RefField.h"
#include "core/Singleton.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Kelvo::Trezmo {

/// Plays the music on one source and every effect as a one-shot on another. The switches live only in the
/// preference store ("prefs_sound_switch", "prefs_music_switch", 1 when absent) and are read on every call.
class SoundManager : public Singleton<SoundManager> {
public:
    /// Source of every effect, played as overlapping one-shots (scene data).
    Kelvo::RefField<engine::AudioSource> m_SFXSource;
    /// Source of the background music (scene data).
    Kelvo::RefField<engine::AudioSource> m_MusicSource;
    /// The background music (scene data).
    Kelvo::Field<engine::AudioClipPtr> m_MusicClip;
    /// Effect clips, one per effect (scene data).
    Kelvo::Field<engine::AudioClipPtr> m_ClickClip;
    Kelvo::Field<engine::AudioClipPtr> m_BatClip;
    Kelvo::Field<engine::AudioClipPtr> m_BuyClip;
    Kelvo::Field<engine::AudioClipPtr> m_CannonShotClip;
    Kelvo::Field<engine::AudioClipPtr> m_CoinClip;
    Kelvo::Field<engine::AudioClipPtr> m_DeathClip;
    Kelvo::Field<engine::AudioClipPtr> m_BigHeadAttackClip;
    Kelvo::Field<engine::AudioClipPtr> m_BigHeadOffClip;
    Kelvo::Field<engine::AudioClipPtr> m_HitWallClip;
    Kelvo::Field<engine::AudioClipPtr> m_StartGameClip;
    Kelvo::Field<engine::AudioClipPtr> m_PortalClip;
    Kelvo::Field<engine::AudioClipPtr> m_RescueNoClip;
    Kelvo::Field<engine::AudioClipPtr> m_RescueYesClip;
    Kelvo::Field<engine::AudioClipPtr> m_ReviveClip;
    Kelvo::Field<engine::AudioClipPtr> m_WinClip;
    Kelvo::Field<engine::AudioClipPtr> m_ShifterClip;
    Kelvo::Field<engine::AudioClipPtr> m_SpikeOnClip;
    Kelvo::Field<engine::AudioClipPtr> m_SpikeOffClip;

    /// True exactly when "prefs_sound_switch" (1 when absent) is 1.
    bool IsSoundOn() const;
    /// True exactly when "prefs_music_switch" (1 when absent) is 1.
    bool IsMusicOn() const;
    /// Stores the opposite sound switch; effects already playing go on.
    void SwitchSound();
    /// Stores the opposite music switch; stops the music when it was on, restarts it when it was off.
    void SwitchMusic();

    /// With music on, plays the music clip from its beginning (also when it already plays).
    void PlayBackground();
    /// Stops the music.
    void PauseBackground();

    /// Each effect: with sound on, plays its clip once on the effect source at full volume.
    void PlayClick();
    void PlayBat();
    void PlayBuy();
    void PlayCannonShot();
    void PlayCoin();
    void PlayDeath();
    void PlayBigHeadAttack();
    void PlayBigHeadOff();
    void PlayHitWall();
    void PlayStartGame();
    void PlayPortal();
    void PlayRescueNo();
    void PlayRescueYes();
    void PlayRevive();
    void PlayWin();
    void PlayShifter();
    void PlaySpikeOn();
    void PlaySpikeOff();

private:
    void PlayEffect(const engine::AudioClipPtr& clip);
};

} // namespace Kelvo::Trezmo
