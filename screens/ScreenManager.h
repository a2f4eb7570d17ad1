// ScreenManager: named screens on a priority stack, a queue of popups, and the routine that applies changes.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ScreenMgr {

class BaseScreen;

/// Owns the screens placed under its object. Requests to show and hide are staged and applied by an update
/// routine that runs every 0.1 s of real time, so a screen finishes its exit before the next one takes over.
/// The stack of shown screens is kept sorted by layer priority; its last entry is the screen in front.
/// Popups have a first-in-first-out queue of their own. The manager only refers to screens; the scene owns
/// them, and copies made by ShowPopup destroy themselves when closed. Unknown names throw
/// KeyNotFoundException before anything changes.
class ScreenManager : public engine::Behaviour {
public:
    /// Orders the stack: a screen of higher priority is drawn and served in front.
    enum class LayerPriority : int32_t { Low = -100, Normal = 0, Popup = 100, High = 200, Alert = 300 };
    /// How AddPopup places a popup in the queue; values other than 0, 1 and 3 act as NORMAL.
    enum class PopupAction : int32_t {
        FORCE = 0,                          ///< close the current popup now, show this one, then the current again
        FORCE_WITHOUT_CLOSE_PREV_POPUP = 1, ///< show this one over the current popup, restored afterwards
        NORMAL = 2,                         ///< append to the queue
        RIGHT_NEXT = 3,                     ///< insert right behind the current popup
    };
    using ScreenList = std::vector<engine::Ref<BaseScreen>>;

    /// Scene data: pushed at start, and shown when the stack runs empty while no screen was current.
    engine::Ref<BaseScreen> defaultScreen;
    /// Scene data: keep some UI element selected at all times (keyboard and gamepad navigation).
    bool alwaysOnSelection = false;
    /// Scene data: a cancel input presses a screen's cancel button at once instead of first selecting it.
    bool instantCancelButton = false;
    /// Raised with the new current screen just before it is activated.
    std::function<void(BaseScreen&)> onScreenShow;
    /// Raised with the current screen just before the update routine closes it.
    std::function<void(BaseScreen&)> onScreenHide;

    /// Registers with the service locator, initialises and registers every screen below, pushes the default
    /// screen and starts the update routine.
    void Awake() override;

    /// The screen in front, or nullptr.
    BaseScreen* Current() const { return m_current.get(); }
    /// The stack of shown screens, ascending by priority; the last is the one that should be in front.
    const ScreenList& Breadcrumbs() const { return screenQueue; }
    /// The popup queue; entry 0 is the popup showing.
    const ScreenList& ScreenQueue() const { return m_screenQueue; }
    /// Number of popups queued, the showing one included.
    int ScreenQueueCount() const { return static_cast<int>(m_screenQueue.size()); }
    /// True while a change waits for the next pass of the update routine.
    bool IsChangePending() const { return screenQueueDirty; }

    /// Shows the default screen, if there is one.
    void ShowDefault(bool force);
    /// ShowScreen(name, false).
    BaseScreen* Show(const std::string& screenName);
    /// ShowScreen(screen, false).
    BaseScreen* Show(BaseScreen* screen);
    /// Shows a registered screen by its object name; throws KeyNotFoundException for an unknown name.
    BaseScreen* ShowScreen(const std::string& screenName, bool force);
    /// Pushes the screen onto the stack and, when its priority is at least the current one's, starts the
    /// current screen's exit. Without force it is ignored while a change is pending or when the screen is
    /// already in front. A null screen throws KeyNotFoundException. Returns the screen.
    BaseScreen* ShowScreen(BaseScreen* screen, bool force);
    /// Shows a fresh copy of a registered screen, named "<name> (<ID>)", that destroys itself when closed.
    /// Returns it when it is a T, else nullptr; nullptr too (with a log line) when the screen has no template.
    template <class T>
    T* ShowPopup(const std::string& screenName) {
        return dynamic_cast<T*>(ShowPopupCopy(screenName));
    }
    /// Hides every screen, then shows the named one once the current screen is closed and 0.5 s of game time
    /// has passed. An unknown name throws before anything is hidden.
    void HideAllAndShow(const std::string& screenName);
    /// Same, with the screen itself.
    void HideAllAndShow(BaseScreen* screen);
    /// Closes every screen below the current one now and the current one at the next pass; empties the
    /// stack and the popup queue.
    void HideAll();
    /// Closes the screen in front at the next pass; ignored while it plays its entrance and nothing is pending.
    void Hide();
    /// Queues a registered popup as the action says; without keepDuplicate an entry already queued is moved.
    void AddPopup(const std::string& screenName, PopupAction action, bool keepDuplicate);
    /// The registered screen; an unknown name is logged with the registry and throws KeyNotFoundException.
    BaseScreen* GetScreenByName(const std::string& screenName);
    /// True when the name is registered and its screen still exists.
    bool IsScreenAvailable(const std::string& screenName) const;
    /// Initialises and registers a screen under its object name, unless that name is taken.
    void AddScreen(BaseScreen* screen);
    /// Forgets a name (the screen itself is left alone).
    void RemoveScreen(const std::string& screenName);
    /// Forgets every screen, the stack, the popup queue and every staged change but the pending flag.
    void Clean();

private:
    void Initialize();
    engine::Routine UpdateRoutine();
    BaseScreen* ShowPopupCopy(const std::string& screenName);
    BaseScreen* FindRegistered(const std::string& screenName) const;
    void Register(BaseScreen* screen);
    void HandleOnPopupHided();
    void RestoreBackupPopup();
    void KillStep();
    bool SwitchStep(); // false when the previous screen still transitions and the switch must wait
    void KeepSelection();
    void PrintCurrentScreens() const;
    void Debug(const std::string& str) const;
    static void InsertionSort(ScreenList* list);
    static int CompareBaseScreens(const BaseScreen* x, const BaseScreen* y);
    static void RemoveFirst(ScreenList& list, const BaseScreen* screen);
    static std::string MissingName(const std::string& operation, const std::string& screenName);

    engine::Ref<BaseScreen> m_current;                                   // Current
    std::vector<std::pair<std::string, engine::Ref<BaseScreen>>> screensList; // the registry, in registration order
    ScreenList screenQueue;   // the stack
    engine::Ref<engine::GameObject> lastSelection;
    bool screenQueueDirty = false;
    engine::Ref<BaseScreen> screenToKill;
    engine::Ref<BaseScreen> screenToKeepOnTop;
    engine::Ref<BaseScreen> screenToShowInTheEnd;
    engine::Ref<BaseScreen> m_currentScreen;
    ScreenList m_screenQueue; // the popup queue
    engine::Ref<BaseScreen> m_backupScreen;
};

} // namespace ScreenMgr
