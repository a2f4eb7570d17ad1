// GUILevelController: the level label and the variant check boxes.
#include "puzzle/ui/GUILevelController.h"

#include "core/Consts.h"
#include "core/PrefsUtils.h"

#include <fmt/format.h>

namespace Kelvo::Trezmo::UI {

// Draws the level number and the variants won from two preferences read by Configure. HandleWin
// then raises the count in memory and redraws through UpdateGUI, without reading the preferences
// again.
void GUILevelController::Configure() {
    m_LevelIndex = PrefsUtils::GetInt(Consts::PREFS_CURRENT_LEVEL, Consts::DEFAULT_CURRENT_LEVEL);
    m_LevelSuffix = PrefsUtils::GetInt(Consts::PREFS_CURRENT_LEVEL_SUFFIX, Consts::DEFAULT_CURRENT_LEVEL_SUFFIX);
    UpdateGUI();
}

void GUILevelController::UpdateGUI() {
    if (m_LevelText) m_LevelText->SetText(fmt::format("Level {}", m_LevelIndex));
    // A suffix of 2 lights boxes 0 and 1; one above the box count lights them all.
    for (int i = 0; i < m_CheckBoxImages.Count(); ++i)
        if (engine::Image* box = m_CheckBoxImages[i].get()) box->SetEnabled(i < m_LevelSuffix);
}

void GUILevelController::HandleWin() {
    m_LevelSuffix += 1;
    UpdateGUI();
}

} // namespace Kelvo::Trezmo::UI
