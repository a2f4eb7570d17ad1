// GUILevelController: the level heads-up display: "Level N" and one check box per variant won.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/List.h"
#include "core/RefField.h"

#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace Kelvo::Trezmo::UI {

/// Shows the level read at start-up and lights one check box for each variant of it already won. It never
/// writes the preferences; wins in this level are counted through HandleWin.
class GUILevelController : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// The "Level N" label (scene data).
    Kelvo::RefField<engine::Text> m_LevelText;
    /// One check box per variant of a level (scene data).
    Kelvo::List<engine::Ref<engine::Image>> m_CheckBoxImages;
    /// The level number shown.
    int32_t m_LevelIndex = 1;
    /// The saved variant, which is also the number of the level's variants already won.
    int32_t m_LevelSuffix = 0;

    /// Reads "prefs_current_level" (1) and "prefs_current_level_suffix" (0), then UpdateGUI().
    void Configure();
    /// The text becomes "Level {m_LevelIndex}"; check box i is enabled exactly when i < m_LevelSuffix.
    void UpdateGUI();
    /// One more variant won: m_LevelSuffix + 1, then UpdateGUI().
    void HandleWin();
};

} // namespace Kelvo::Trezmo::UI
