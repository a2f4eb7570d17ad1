// UpgradeControl: "PlayerNumber" written on show and on selection.
#include "shooter/menu/UpgradeControl.h"

#include "engine/prefs/PlayerPrefs.h"

// Keeps one number under "PlayerNumber": showing the panel resets it to 0, SelectPlayer overwrites
// it, and Start writes only if the key is still absent, so it never replaces a choice.
engine::Ref<UpgradeControl> UpgradeControl::instance;

void UpgradeControl::Awake() { instance = engine::Ref<UpgradeControl>(this); }

void UpgradeControl::OnEnable() { engine::PlayerPrefs::SetInt("PlayerNumber", 0); }

void UpgradeControl::Start() {
    if (!engine::PlayerPrefs::HasKey("PlayerNumber")) engine::PlayerPrefs::SetInt("PlayerNumber", 0);
}

void UpgradeControl::SelectPlayer(int index) { engine::PlayerPrefs::SetInt("PlayerNumber", index); }

void UpgradeControl::BuyPlayer() {}
