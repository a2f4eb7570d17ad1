// BaseScreen: activation, deactivation, the input gate and the deferred selection routines.
#include "screens/BaseScreen.h"

#include "screens/CancelTrigger.h"
#include "screens/ScreenSelection.h"

#include "core/UniqueID.h"
#include "engine/base/Log.h"
#include "engine/object/Objects.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Selectable.h"

namespace ScreenMgr {

// Takes a screen through entrance and exit with the flags isVisible, isTransitioningIn and
// isTransitioningOut, while raycast blocking on the canvas group decides whether it takes input.
// Initialize supplies the manager and the canvas group that the later steps use. OnActivated and
// OnDeactivated set a flag and call an animation hook, and the matching end hook clears that flag.
// The deferred routines wait on the flags before they switch input or select an element.
BaseScreen::BaseScreen() : ID(UniqueID<BaseScreen>::NextUID()) {}

void BaseScreen::Initialize(ScreenManager* scrnMgr, bool isCopy) {
    screenManager = scrnMgr;
    isDuplicate = isCopy;
    canvasGroup = gameObject().GetComponentInChildren<engine::CanvasGroup>(true);
    SetRaycastBlocking(false);
    gameObject().SetActive(false);
    isVisible = false;
    for (CancelTrigger* trigger : gameObject().GetComponentsInChildren<CancelTrigger>(true)) {
        if (!cancelSelection) continue;
        trigger->SetCancelAction([self = engine::Ref<BaseScreen>(this)](engine::BaseEventData& e) {
            // Both are checked again when cancel arrives, because the screen or its button may
            // have gone since the wiring.
            if (!self || !self->cancelSelection) return;
            self->SelectOrInvokeButton(&self->cancelSelection->gameObject(), e);
        });
    }
}

void BaseScreen::OnActivated() {
    gameObject().SetActive(true);
    if (isVisible) {
        StartOnManager(DeferredInteractionsEnabled(true));
    } else {
        // The flags are set before OnAnimationIn because the base version ends the entrance inside
        // that call; set afterwards, isTransitioningIn would stay true and the deferred routines
        // would keep waiting.
        isInit = true;
        isVisible = true;
        isTransitioningIn = true;
        OnAnimationIn();
        OnShow();
        if (onShow) onShow(*this);
    }
    transform().SetAsLastSibling();
}

void BaseScreen::OnDeactivated(bool hide, bool destroy) {
    if (!isInit) return;
    if (hide) {
        if (destroy) canBeDestroyed = true;
        if (isVisible) {
            isTransitioningOut = true;
            // A leaving screen loses its input before the exit starts, while one that stays
            // visible loses it only after a running transition has ended.
            SetRaycastBlocking(false);
            isVisible = false; // cleared before the exit, which may end inside this call
            OnAnimationOut();
            OnHide();
        }
        isVisible = false;
    } else if (isVisible) {
        StartOnManager(DeferredInteractionsEnabled(false));
    }
}

bool BaseScreen::IsTransitioning() const {
    // An inactive object counts as settled whatever the flags say, so a routine waiting on this
    // screen is released once the object is switched off.
    return gameObject().activeSelf() && (isTransitioningIn || isTransitioningOut);
}

int BaseScreen::CompareTo(const BaseScreen& other) const {
    if (layerPriority == other.layerPriority) return 0;
    return layerPriority < other.layerPriority ? -1 : 1;
}

void BaseScreen::OnAnimationInEnd() {
    InteractionsEnabled(true);
    isTransitioningIn = false;
}

void BaseScreen::OnAnimationOutEnd() {
    gameObject().SetActive(false);
    isTransitioningOut = false;
    if (isDuplicate && canBeDestroyed) engine::Destroy(&gameObject());
    // A handler of onHide may destroy the screen, so this reference is tested before the member
    // callback is read.
    const engine::Ref<BaseScreen> self(this);
    if (onHide) onHide(*this);
    if (self && onAnimationOutEnd) {
        const std::function<void()> callback = onAnimationOutEnd; // it may be replaced while it runs
        callback();
    }
}

void BaseScreen::InteractionsEnabled(bool enabled) {
    SetRaycastBlocking(enabled);
    if (enabled) StartOnManager(DeferredSelect());
}

void BaseScreen::SetRaycastBlocking(bool on) {
    if (engine::CanvasGroup* group = canvasGroup.get()) group->SetBlocksRaycasts(on);
}

void BaseScreen::StartOnManager(engine::Routine routine) {
    if (ScreenManager* manager = screenManager.get())
        manager->StartRoutine(std::move(routine));
    else if (isActiveAndEnabled())
        StartRoutine(std::move(routine)); // a screen used without a manager keeps its routines itself
}

// Waiting for the transition matters for closing too: a request to close the gate during an
// entrance takes effect after OnAnimationInEnd has opened it, instead of being undone by it.
engine::Routine BaseScreen::DeferredInteractionsEnabled(bool enabled) {
    const engine::Ref<BaseScreen> self(this);
    while (self && IsTransitioning()) co_await engine::EndOfFrame{};
    if (!self) co_return;
    SetRaycastBlocking(enabled);
    if (enabled) co_await DeferredSelect();
}

engine::Routine BaseScreen::DeferredSelect() {
    const engine::Ref<BaseScreen> self(this);
    co_await engine::EndOfFrame{};
    // The screen may have been destroyed or hidden during the wait; without this test a screen
    // that has left could take the selection from the one that replaced it.
    if (!self || !isVisible) co_return;
    // The remembered object comes first, then the default, then the first usable element; when
    // none exists, SetSelected receives nullptr.
    engine::GameObject* target = selectedObject.get();
    if (!target) target = DefaultSelectionObject();
    if (!target) target = FindFirstEnabledSelectable(gameObject());
    SetSelected(target);
}

engine::GameObject* BaseScreen::DefaultSelectionObject() const {
    engine::Selectable* s = defaultSelection.get();
    return s ? &s->gameObject() : nullptr;
}

engine::GameObject* BaseScreen::FindFirstEnabledSelectable(engine::GameObject& root) {
    for (engine::Selectable* s : root.GetComponentsInChildren<engine::Selectable>(true))
        if (s->isActiveAndEnabled() && s->IsInteractable()) return &s->gameObject();
    return nullptr;
}

void BaseScreen::SetSelected(engine::GameObject* go) {
    ScreenSelection::Select(go);
    if (!ScreenSelection::IsStandaloneInput()) ScreenSelection::Clear();
}

// With instant cancel off, the first cancel press selects the button and a second one, finding it
// selected, submits to it. With it on, the first press submits. A screen without a manager uses
// the two-step form.
void BaseScreen::SelectOrInvokeButton(engine::GameObject* go, engine::BaseEventData& e) {
    if (!go) return;
    ScreenManager* manager = screenManager.get();
    const bool instant = manager && manager->instantCancelButton;
    if (!instant && ScreenSelection::Selected() != go) {
        ScreenSelection::Select(go);
        return;
    }
    engine::ExecuteEvents::Execute(engine::UIEventType::Submit, go, e);
}

void BaseScreen::Debug(const std::string& str) const { engine::Log::Info("BaseScreen: <b>" + str + "</b>"); }

} // namespace ScreenMgr
