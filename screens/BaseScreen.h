// BaseScreen: a screen driven by the ScreenManager, with its show/hide lifecycle, input gate and selection.
#pragma once

#include "screens/ScreenManager.h"

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/BaseEventData.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class CanvasGroup;
class Selectable;
} // namespace engine

namespace ScreenMgr {

/// A screen: a component on an object placed under a ScreenManager. The manager decides when it is activated
/// and deactivated; the screen decides how it animates in and out and when its input is live. Its input gate
/// is the raycast blocking of the first canvas group on its object or below. Entering and leaving screens
/// are transitioning: an override of OnAnimationIn must end with OnAnimationInEnd, one of OnAnimationOut
/// with OnAnimationOutEnd. Its interaction and selection routines run on the manager, so they go on while
/// the screen's own object is inactive.
class BaseScreen : public engine::Behaviour {
public:
    BaseScreen();

    /// Unique number of the screen (1 for the first screen made, then 2, 3, ...); names popup copies.
    int32_t ID;
    /// Scene data: the cancel button; every CancelTrigger under the screen routes cancel input to it.
    engine::Ref<engine::Selectable> cancelSelection;
    /// Scene data: when this screen becomes current, the one it replaces is hidden (true) or only loses
    /// input (false); replacing none, the screens below it are hidden.
    bool hideCurrent = true;
    /// Scene data: when closed, the screen is moved in front of the incoming one while it plays its exit.
    bool keepOnTopWhenHiding = true;
    /// Scene data: orders the manager's stack.
    ScreenManager::LayerPriority layerPriority = ScreenManager::LayerPriority::Normal;
    /// Scene data: the element selected when the screen gains input and nothing was remembered.
    engine::Ref<engine::Selectable> defaultSelection;
    /// Raised at each real show (not when a visible, covered screen is only given its input back).
    std::function<void(BaseScreen&)> onShow;
    /// Raised when the exit has ended.
    std::function<void(BaseScreen&)> onHide;
    /// The selection to restore when the screen regains input; written by the manager.
    engine::Ref<engine::GameObject> selectedObject;
    /// Called at the end of every exit (it stays set); set by the popup queue or ConfigureEnd.
    std::function<void()> onAnimationOutEnd;

    /// Binds the screen to its manager, closes its input gate, deactivates its object and wires its cancel
    /// triggers to the cancel button. `isCopy` marks a copy made by ShowPopup.
    void Initialize(ScreenManager* scrnMgr, bool isCopy);
    /// Shows the screen (entrance, OnShow, onShow), or gives a visible screen its input back; either way its
    /// object is moved last among its siblings.
    void OnActivated();
    /// With hide, plays the exit (a copy marked by `destroy` is destroyed at its end); without, a visible
    /// screen stays on screen and stops taking input. Does nothing before the first activation.
    void OnDeactivated(bool hide, bool destroy);
    /// True while the object is itself active and an entrance or exit runs.
    bool IsTransitioning() const;
    /// Sets the end-of-exit callback.
    void ConfigureEnd(std::function<void()> action) { onAnimationOutEnd = std::move(action); }
    /// Clears the end-of-exit callback.
    void RemoveEvents() { onAnimationOutEnd = nullptr; }
    /// 0 for equal priorities, -1 when this screen's is lower, +1 when higher.
    int CompareTo(const BaseScreen& other) const;
    /// With instant cancel off and `go` not selected, selects it; otherwise submits `e` to it (presses it).
    void SelectOrInvokeButton(engine::GameObject* go, engine::BaseEventData& e);
    /// Writes "BaseScreen: <b>str</b>" to the log.
    void Debug(const std::string& str) const;
    /// The object of defaultSelection, or nullptr.
    engine::GameObject* DefaultSelectionObject() const;

    /// True between an activation and a deactivation with hide.
    bool IsVisible() const { return isVisible; }
    /// True once the screen was first activated.
    bool IsInit() const { return isInit; }
    /// True for a copy made by ShowPopup.
    bool IsDuplicate() const { return isDuplicate; }
    /// True once a deactivation asked for the copy's destruction.
    bool CanBeDestroyed() const { return canBeDestroyed; }
    /// True while the entrance runs.
    bool IsTransitioningIn() const { return isTransitioningIn; }
    /// True while the exit runs.
    bool IsTransitioningOut() const { return isTransitioningOut; }
    /// The owning manager, or nullptr.
    ScreenManager* screenManagerOf() const { return screenManager.get(); }
    /// The canvas group that gates the screen's input, or nullptr.
    engine::CanvasGroup* canvasGroupOf() const { return canvasGroup.get(); }

    /// The first active, enabled and interactable selectable on root or below (inactive ones searched too,
    /// in hierarchy order); its object, or nullptr.
    static engine::GameObject* FindFirstEnabledSelectable(engine::GameObject& root);

protected:
    /// Runs after the entrance started, at each real show.
    virtual void OnShow() {}
    /// Runs after the exit started.
    virtual void OnHide() {}
    /// Starts the entrance; the base ends it at once.
    virtual void OnAnimationIn() { OnAnimationInEnd(); }
    /// Starts the exit; the base ends it at once.
    virtual void OnAnimationOut() { OnAnimationOutEnd(); }
    /// Ends the entrance: opens the input gate and selects an element at the end of the frame.
    virtual void OnAnimationInEnd();
    /// Ends the exit: deactivates the object, destroys a marked copy, raises onHide, calls onAnimationOutEnd.
    virtual void OnAnimationOutEnd();

    /// Opens or closes the input gate; opening selects an element at the end of the frame.
    void InteractionsEnabled(bool enabled);
    /// Selects the object; on a non-standard input module the selection is cleared again.
    static void SetSelected(engine::GameObject* go);

    bool isInit = false;
    bool isDuplicate = false;
    bool canBeDestroyed = false;
    bool isTransitioningIn = false;
    bool isTransitioningOut = false;
    bool isVisible = false;
    engine::Ref<ScreenManager> screenManager;
    engine::Ref<engine::CanvasGroup> canvasGroup;

private:
    engine::Routine DeferredInteractionsEnabled(bool enabled);
    engine::Routine DeferredSelect();
    void StartOnManager(engine::Routine routine);
    void SetRaycastBlocking(bool on);
};

} // namespace ScreenMgr
