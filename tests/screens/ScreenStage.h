// ScreenStage: a headless scene with an event system, a canvas and a screen manager over named screens.
#pragma once

#include "screens/BaseScreen.h"
#include "screens/ScreenManager.h"

#include "engine/host/TestHost.h"
#include "engine/object/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace screens_test {

/// Which screen class a stage screen is.
enum class Kind {
    Plain,   ///< BaseScreen: enters and leaves within the call
    Fade,    ///< SimpleTweenScreen: 0.25 s fades each way
    Popup,   ///< Popup: its panel grows and shrinks
    Sliding, ///< GUIBasePopup with the default motion
    Tweened, ///< TweenedScreen over two elements
    Animator,///< AnimatorScreen with an "In" state of kAnimatorIn seconds and an "Out" of kAnimatorOut
};

/// Length of the Animator kind's entrance state.
inline constexpr float kAnimatorIn = 0.6f;
/// Length of the Animator kind's exit state.
inline constexpr float kAnimatorOut = 0.4f;

/// One screen placed under the manager, built from a template of its own (so ShowPopup can copy it).
struct ScreenDef {
    ScreenDef(std::string n, Kind k = Kind::Plain,
              ScreenMgr::ScreenManager::LayerPriority p = ScreenMgr::ScreenManager::LayerPriority::Normal)
        : name(std::move(n)), kind(k), priority(p) {}

    std::string name;
    Kind kind = Kind::Plain;
    ScreenMgr::ScreenManager::LayerPriority priority = ScreenMgr::ScreenManager::LayerPriority::Normal;
    bool hideCurrent = true;
    /// Sliding kind: whether the popup's own object carries the backdrop image.
    bool backdrop = true;
    /// Adds more to the screen's object once it is built (buttons, triggers).
    std::function<void(engine::GameObject&)> decorate;
};

/// The stage: one scene ("Home" unless told otherwise) holding "EventSystem", "Canvas" and, under the canvas,
/// "Screens" with the manager and its screens in the order given. Screens record their shows and hides.
class ScreenStage {
public:
    /// Builds and loads the scene; `defaultName` names the default screen ("" for none).
    explicit ScreenStage(std::vector<ScreenDef> screens, const std::string& defaultName = "",
                         const std::string& sceneName = "Home");

    engine::TestHost& host() { return *m_host; }
    ScreenMgr::ScreenManager& manager() { return *m_manager; }
    /// The registered screen of that name.
    ScreenMgr::BaseScreen& screen(const std::string& name);
    /// The name of the current screen, "" when none.
    std::string Current() const;
    /// The stack, bottom first, as object names.
    std::vector<std::string> Breadcrumbs() const;
    /// The popup queue as object names.
    std::vector<std::string> PopupQueue() const;
    /// Names of the visible screens, in sibling order.
    std::vector<std::string> Visible() const;
    /// "show X" and "hide X" in the order the screens raised onShow and onHide, since the stage was built.
    const std::vector<std::string>& events() const { return *m_events; }
    /// Runs long enough for every pass and animation in flight to finish.
    void Settle(double seconds = 1.5) { m_host->StepSeconds(seconds); }

private:
    void Record(ScreenMgr::BaseScreen& s);

    std::unique_ptr<engine::TestHost> m_host;
    ScreenMgr::ScreenManager* m_manager = nullptr;
    std::shared_ptr<std::vector<std::string>> m_events = std::make_shared<std::vector<std::string>>();
};

} // namespace screens_test
