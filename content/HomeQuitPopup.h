// HomeQuitPopup: the question Escape asks on Home before the game quits.
#pragma once

#include "engine/object/Ref.h"

namespace engine {
class Transform;
}
namespace ScreenMgr {
class ScreenManager;
}

namespace content {

/// A sliding popup of Home's screen manager: "Leave Trezmo?" with "Quit" (quits) and "Stay" (closes it).
class HomeQuitPopup {
public:
    /// Names of the popup and its buttons (also what `click NAME` presses in scenarios).
    static constexpr const char* POPUP = "QuitPopup";
    static constexpr const char* QUIT_BUTTON = "QuitYesButton";
    static constexpr const char* STAY_BUTTON = "QuitNoButton";

    /// Builds the popup under the manager's object.
    static void Build(engine::Transform* screens, const engine::Ref<ScreenMgr::ScreenManager>& manager);
    /// Shows the question on Home; false when the scene has none (or it is up already).
    static bool Ask();
};

} // namespace content
