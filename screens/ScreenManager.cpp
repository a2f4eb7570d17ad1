// ScreenManager: the registry, the stack and popup queue operations, and the update routine's passes.
#include "screens/ScreenManager.h"

#include "screens/ArgumentNullException.h"
#include "screens/BaseScreen.h"
#include "screens/KeyNotFoundException.h"
#include "screens/ScreenSelection.h"
#include "screens/ServiceLocator.h"

#include "core/Logger.h"
#include "engine/base/Log.h"
#include "engine/object/Objects.h"

#include <algorithm>

namespace ScreenMgr {
namespace {

// Keeps the named screens in a registry and turns requests to show, hide or queue them into staged
// changes. Public calls edit the stack, the popup queue and the screenToKill and
// screenToShowInTheEnd slots, then raise screenQueueDirty. UpdateRoutine reads that flag on each
// pass, lets KillStep close the current screen, and has SwitchStep bring the top of the stack to
// the front. Popups queue separately in m_screenQueue and advance through the onAnimationOutEnd
// callbacks that AddPopup installs. The stack must stay sorted, since its last entry is taken as
// the screen to show.
constexpr std::size_t kListCapacity = 50;
constexpr float kPassInterval = 0.1f;   // real seconds between passes
constexpr float kShowInTheEndDelay = 0.5f; // game seconds between a HideAllAndShow kill and the new screen

} // namespace

void ScreenManager::Awake() { Initialize(); }

// The order matters: the overwriting registration lets a new manager replace an earlier one
// instead of throwing, and screens are registered before the default one is pushed. The routine
// starts last, so its first pass already finds the default screen staged.
void ScreenManager::Initialize() {
    ServiceLocator::Register<ScreenManager>(this, true);
    screenQueue.clear();
    screenQueue.reserve(kListCapacity);
    m_screenQueue.clear();
    m_screenQueue.reserve(kListCapacity);
    screensList.clear();
    for (BaseScreen* screen : gameObject().GetComponentsInChildren<BaseScreen>(true)) {
        screen->Initialize(this, false);
        Register(screen);
    }
    ShowDefault(false);
    StartRoutine(UpdateRoutine());
}

void ScreenManager::Register(BaseScreen* screen) {
    const std::string& name = screen->gameObject().name;
    for (auto& entry : screensList)
        if (entry.first == name) {
            entry.second = screen; // a later screen of the same name takes the key over
            return;
        }
    screensList.emplace_back(name, screen);
}

// Returns nullptr both for an unknown name and for a registered screen that has since been
// destroyed, because the stored Ref then reads as empty. Callers treat the two cases alike.
BaseScreen* ScreenManager::FindRegistered(const std::string& screenName) const {
    for (const auto& entry : screensList)
        if (entry.first == screenName) return entry.second.get();
    return nullptr;
}

std::string ScreenManager::MissingName(const std::string& operation, const std::string& screenName) {
    return "ScreenManager: " + operation + " failed. Screen with name '" + screenName + "' does not exist.";
}

void ScreenManager::ShowDefault(bool force) {
    if (defaultScreen) ShowScreen(defaultScreen.get(), force);
}

BaseScreen* ScreenManager::Show(const std::string& screenName) { return ShowScreen(screenName, false); }

BaseScreen* ScreenManager::Show(BaseScreen* screen) { return ShowScreen(screen, false); }

BaseScreen* ScreenManager::ShowScreen(const std::string& screenName, bool force) {
    BaseScreen* screen = FindRegistered(screenName);
    if (!screen) throw KeyNotFoundException(MissingName("Show", screenName));
    return ShowScreen(screen, force);
}

BaseScreen* ScreenManager::ShowScreen(BaseScreen* screen, bool force) {
    if (!screen) {
        PrintCurrentScreens();
        throw KeyNotFoundException("ScreenManager: Show(BaseScreen) failed, screen is Null.");
    }
    if (!force) {
        // A pending change blocks every unforced request, not only one for the same screen. The
        // caller still gets its screen back, so the return value does not tell whether anything
        // was pushed.
        if (screenQueueDirty) return screen;
        if (!screenQueue.empty() && screenQueue.back().get() == screen) return screen;
    }
    screenQueue.emplace_back(screen);
    InsertionSort(&screenQueue);
    BaseScreen* current = m_current.get();
    // A screen of lower priority is only stacked. With a Popup (100) in front, showing a Normal
    // (0) screen sorts it below and leaves the flag alone, and it appears once it becomes the top.
    // At equal or higher priority the current exit starts here, and SwitchStep later waits for it
    // to end.
    if (!current || screen->layerPriority >= current->layerPriority) {
        if (current) current->OnDeactivated(true, false);
        screenQueueDirty = true;
    }
    return screen;
}

// The copy is never put in the registry, so looking up the name keeps finding the original. The ID
// is read for the new name only after Initialize has run on the copy. Showing is forced because an
// unforced request would be dropped while another change is pending, leaving a copy that is never
// shown.
BaseScreen* ScreenManager::ShowPopupCopy(const std::string& screenName) {
    BaseScreen* original = FindRegistered(screenName);
    if (!original) throw KeyNotFoundException(MissingName("Show", screenName));
    engine::GameObject* copyObject = engine::Instantiate(original->gameObject(), &transform());
    BaseScreen* copy = copyObject ? copyObject->GetComponent<BaseScreen>() : nullptr;
    if (!copy) {
        engine::Log::Errorf("ScreenManager: the screen '{}' has no template to copy a popup from", screenName);
        if (copyObject) engine::Destroy(copyObject);
        return nullptr;
    }
    copy->Initialize(this, true);
    copyObject->name = screenName + " (" + std::to_string(copy->ID) + ")";
    ShowScreen(copy, true);
    return copy;
}

void ScreenManager::HideAllAndShow(const std::string& screenName) {
    BaseScreen* screen = FindRegistered(screenName);
    if (!screen) throw KeyNotFoundException(MissingName("HideAllAndShow", screenName));
    HideAllAndShow(screen);
}

// Only stages the screen. UpdateRoutine pushes it right after KillStep has closed the current one,
// when HideAll has already emptied the stack.
void ScreenManager::HideAllAndShow(BaseScreen* screen) {
    HideAll();
    screenToShowInTheEnd = screen;
}

void ScreenManager::HideAll() {
    BaseScreen* current = m_current.get();
    const ScreenList stack = screenQueue; // deactivation may call back into the manager
    for (const auto& ref : stack) {
        BaseScreen* screen = ref.get();
        // The current screen is left for KillStep, which also raises onScreenHide for it.
        // Deactivating it here as well would start its exit twice.
        if (!screen || screen == current) continue;
        screen->selectedObject.reset();
        screen->OnDeactivated(true, true);
    }
    screenQueue.clear();
    m_screenQueue.clear();
    m_backupScreen.reset();
    m_currentScreen.reset();
    screenToKill = m_current;
    screenQueueDirty = true;
}

// During a transition the call is dropped unless a change is already pending. m_current stays set
// until the next pass, where it must still equal screenToKill for the kill to go ahead.
void ScreenManager::Hide() {
    BaseScreen* current = m_current.get();
    if (!screenQueueDirty && current && current->IsTransitioning()) return;
    screenQueueDirty = true;
    screenToKill = m_current;
}

// Places the popup in m_screenQueue, then links it to the next step through onAnimationOutEnd.
// Entry 0 is the popup showing, so insertions go to index 1 at the earliest. The name is checked
// first, so an unknown one leaves the queue untouched.
void ScreenManager::AddPopup(const std::string& screenName, PopupAction action, bool keepDuplicate) {
    BaseScreen* screen = FindRegistered(screenName);
    if (!screen) throw KeyNotFoundException(MissingName("Show", screenName));
    if (!keepDuplicate) RemoveFirst(m_screenQueue, screen);

    switch (action) {
    case PopupAction::RIGHT_NEXT:
        // With A showing and C waiting, adding B gives A, B, C. With fewer than two entries,
        // appending gives the same place.
        if (m_screenQueue.size() >= 2)
            m_screenQueue.insert(m_screenQueue.begin() + 1, engine::Ref<BaseScreen>(screen));
        else
            m_screenQueue.emplace_back(screen);
        break;
    case PopupAction::FORCE_WITHOUT_CLOSE_PREV_POPUP:
        // The popup showing stays on screen, set aside; it comes back when this one has left.
        m_backupScreen = m_currentScreen;
        RemoveFirst(m_screenQueue, m_currentScreen.get());
        RemoveFirst(screenQueue, m_currentScreen.get());
        m_currentScreen.reset();
        // With no current screen, ShowScreen starts no exit and SwitchStep finds no previous
        // screen to deactivate. Having also left the stack, the set-aside popup is not reached by
        // the loop that hides the screens below.
        m_current.reset();
        ShowScreen(screen, false);
        break;
    case PopupAction::FORCE:
        if (m_screenQueue.empty()) {
            m_screenQueue.emplace_back(screen);
        } else {
            // current, new, current again, the rest
            if (m_screenQueue.size() == 1)
                m_screenQueue.push_back(m_currentScreen);
            else
                m_screenQueue.insert(m_screenQueue.begin() + 1, m_currentScreen);
            // With A showing and C waiting, forcing B turns A, C into A, A, C and then A, B, A, C.
            // When A has left, HandleOnPopupHided removes only the first A, so B comes next and A
            // returns after it.
            m_screenQueue.insert(m_screenQueue.begin() + 1, engine::Ref<BaseScreen>(screen));
            Hide();
        }
        break;
    default:
        m_screenQueue.emplace_back(screen);
        break;
    }

    // A queue of one has no earlier popup whose exit would bring this one up, so it is shown
    // directly. Longer queues are advanced by HandleOnPopupHided.
    if (m_screenQueue.size() == 1) {
        m_currentScreen = screen;
        ShowScreen(screen, false);
    }
    if (action == PopupAction::FORCE_WITHOUT_CLOSE_PREV_POPUP) {
        screen->RemoveEvents();
        // The Ref is captured instead of a bare this, so a popup that outlives the manager calls
        // nothing.
        screen->onAnimationOutEnd = [self = engine::Ref<ScreenManager>(this)] {
            if (self) self->RestoreBackupPopup();
        };
    } else {
        screen->onAnimationOutEnd = [self = engine::Ref<ScreenManager>(this)] {
            if (self) self->HandleOnPopupHided();
        };
    }
}

// Advances the queue by one: the popup that left is dropped and the new front is shown. The
// handler is set again on the next popup because RemoveEvents may have been called on that same
// screen a moment earlier, as when a forced popup makes the current one return.
void ScreenManager::HandleOnPopupHided() {
    BaseScreen* hidden = m_currentScreen.get();
    if (!hidden) return;
    hidden->RemoveEvents();
    RemoveFirst(m_screenQueue, hidden);
    if (m_screenQueue.empty()) return;
    m_currentScreen = m_screenQueue.front();
    BaseScreen* next = m_currentScreen.get();
    if (!next) return;
    next->onAnimationOutEnd = [self = engine::Ref<ScreenManager>(this)] {
        if (self) self->HandleOnPopupHided();
    };
    ShowScreen(next, false);
}

void ScreenManager::RestoreBackupPopup() {
    if (BaseScreen* shown = m_currentScreen.get()) {
        shown->RemoveEvents();
        RemoveFirst(m_screenQueue, shown);
    }
    m_currentScreen = m_backupScreen;
    // Matching m_current to the entry pushed on the stack below makes SwitchStep see no
    // difference, so it does not call OnActivated again.
    m_current = m_backupScreen;
    // The set-aside popup never left the screen, so it is put back without sorting or a new entrance.
    m_screenQueue.push_back(m_backupScreen);
    screenQueue.push_back(m_backupScreen);
}

BaseScreen* ScreenManager::GetScreenByName(const std::string& screenName) {
    BaseScreen* screen = FindRegistered(screenName);
    if (!screen) {
        Logger::d("Screen Name: " + screenName);
        PrintCurrentScreens();
        throw KeyNotFoundException(MissingName("Get", screenName));
    }
    return screen;
}

bool ScreenManager::IsScreenAvailable(const std::string& screenName) const {
    return FindRegistered(screenName) != nullptr;
}

// Unlike Register, the first holder of a name keeps it. The check comes before Initialize, so a
// refused screen is left untouched.
void ScreenManager::AddScreen(BaseScreen* screen) {
    if (!screen) {
        engine::Log::Warning("ScreenManager: AddScreen was given no screen");
        return;
    }
    const std::string& name = screen->gameObject().name;
    for (const auto& entry : screensList)
        if (entry.first == name) return;
    screen->Initialize(this, false);
    screensList.emplace_back(name, screen);
}

void ScreenManager::RemoveScreen(const std::string& screenName) {
    std::erase_if(screensList, [&](const auto& entry) { return entry.first == screenName; });
}

// m_current is not reset, so Current() can still return a screen after the stack is empty. The
// update routine keeps running too.
void ScreenManager::Clean() {
    screenToKill.reset();
    screenToKeepOnTop.reset();
    screenToShowInTheEnd.reset();
    m_currentScreen.reset();
    m_backupScreen.reset();
    screenQueue.clear();
    screensList.clear();
    m_screenQueue.clear();
}

// The flag is cleared only after SwitchStep succeeds. While the previous screen is still in
// transition, the pass is retried every 0.1 s and unforced requests stay blocked.
engine::Routine ScreenManager::UpdateRoutine() {
    const engine::WaitRealSeconds wait{kPassInterval};
    while (true) {
        if (screenQueueDirty) {
            if (screenToKill && screenToKill == m_current) {
                KillStep();
                if (BaseScreen* last = screenToShowInTheEnd.get()) {
                    screenQueue.emplace_back(last);
                    screenToShowInTheEnd.reset();
                    // The flag is still raised during this wait, so unforced show requests are
                    // ignored until the new screen has been activated.
                    co_await engine::WaitSeconds{kShowInTheEndDelay};
                }
            }
            if (!SwitchStep()) {
                screenQueueDirty = true;
                co_await wait;
                continue;
            }
            screenQueueDirty = false;
        }
        KeepSelection();
        co_await wait;
    }
}

// Needs a non-null screenToKill, which the caller checks. The listener runs first, while the
// screen is still current and on the stack. Emptying m_current at the end leaves SwitchStep no
// previous screen to wait for, so the next one can be activated while this one is still leaving.
void ScreenManager::KillStep() {
    BaseScreen* killed = screenToKill.get();
    if (onScreenHide) onScreenHide(*killed);
    RemoveFirst(screenQueue, killed);
    ScreenSelection::Clear();
    killed->selectedObject.reset();
    killed->OnDeactivated(true, true);
    if (killed->keepOnTopWhenHiding) screenToKeepOnTop = screenToKill;
    screenToKill.reset();
    m_current.reset();
}

bool ScreenManager::SwitchStep() {
    BaseScreen* top = screenQueue.empty() ? nullptr : screenQueue.back().get();
    if (m_current.get() != top) {
        engine::Ref<BaseScreen> previous = m_current;
        if (previous) {
            previous->selectedObject = ScreenSelection::Selected();
            ScreenSelection::Clear();
            // Returning before m_current changes lets the next pass make the same comparison and
            // try again.
            if (previous->IsTransitioning()) return false;
        }
        m_current = top;
        if (!m_current && defaultScreen) m_current = defaultScreen;
        BaseScreen* current = m_current.get();
        if (current) {
            if (onScreenShow) onScreenShow(*current);
            current->OnActivated();
        }
        if (previous) {
            // With nothing to show, the screen left behind is hidden rather than kept on screen.
            previous->OnDeactivated(current ? current->hideCurrent : true, false);
        } else if (current && current->hideCurrent) {
            // The size is converted to int before subtracting, so a single entry gives -1 and the
            // loop is skipped instead of wrapping to a huge index. With three entries it visits 1,
            // then 0.
            for (int i = static_cast<int>(screenQueue.size()) - 2; i >= 0; --i)
                if (BaseScreen* below = screenQueue[static_cast<std::size_t>(i)].get()) below->OnDeactivated(true, false);
        }
    }
    // A closing screen that asked for it is moved over its siblings once, after the new screen was
    // activated, so its exit is not covered.
    if (BaseScreen* onTop = screenToKeepOnTop.get(); onTop && onTop->isActiveAndEnabled()) {
        onTop->transform().SetAsLastSibling();
        screenToKeepOnTop.reset();
    }
    return true;
}

// Tries three sources in order: the live selection, which is remembered; the remembered one, if
// still active and inside the current screen; and the screen's default object. The inside check
// keeps focus from jumping back to a screen that is no longer in front.
void ScreenManager::KeepSelection() {
    BaseScreen* current = m_current.get();
    if (!alwaysOnSelection || !current || current->IsTransitioning()) return;
    engine::GameObject* selected = ScreenSelection::Selected();
    if (selected && selected->activeInHierarchy()) {
        lastSelection = selected;
        return;
    }
    engine::GameObject* last = lastSelection.get();
    if (last && last->activeInHierarchy() && last->transform().IsChildOf(current->transform())) {
        ScreenSelection::Select(last);
        return;
    }
    engine::GameObject* fallback = current->DefaultSelectionObject();
    if (fallback && fallback->activeInHierarchy()) {
        ScreenSelection::Select(fallback);
        lastSelection = fallback;
    }
}

void ScreenManager::PrintCurrentScreens() const {
    std::string text = "All Current Screens: \n";
    for (const auto& entry : screensList) text += entry.first + "\n";
    Logger::d(text);
}

void ScreenManager::Debug(const std::string& str) const {
    engine::Log::Info("ScreenManager: <b>" + str + "</b>");
}

// Shifts an entry only past strictly greater ones, so equals keep their order and a newly pushed
// screen lands above its peers. Pushing a second 0 onto 0, 100 gives old 0, new 0, 100.
void ScreenManager::InsertionSort(ScreenList* list) {
    if (!list) throw ArgumentNullException("list");
    ScreenList& l = *list;
    for (std::size_t i = 1; i < l.size(); ++i) {
        engine::Ref<BaseScreen> item = l[i];
        std::size_t j = i;
        while (j > 0 && CompareBaseScreens(l[j - 1].get(), item.get()) > 0) {
            l[j] = l[j - 1];
            --j;
        }
        l[j] = item;
    }
}

int ScreenManager::CompareBaseScreens(const BaseScreen* x, const BaseScreen* y) {
    if (x && y) return x->CompareTo(*y);
    return 1;
}

// Removes one entry at most, which the forced popup order relies on when a popup is queued twice.
// A null screen matches the first empty or destroyed reference.
void ScreenManager::RemoveFirst(ScreenList& list, const BaseScreen* screen) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == screen; });
    if (it != list.end()) list.erase(it);
}

} // namespace ScreenMgr
