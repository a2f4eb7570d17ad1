// CancelTrigger: hands the UI cancel input (Escape, a gamepad's back button) of its object to a callback.
#pragma once

#include "engine/ui/BaseEventData.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEventType.h"

#include <functional>

namespace ScreenMgr {

/// Receives the event system's cancel events for the object it sits on. A screen sets the callback to its
/// cancel handler when it is initialised, so cancel goes to the screen's cancel button.
class CancelTrigger : public engine::UIBehaviour {
public:
    /// When set, cancel events are ignored.
    bool disableCancelHandler = false;
    /// Called with the event data of each cancel event, unless disabled.
    std::function<void(engine::BaseEventData&)> cancel;

    /// Stores the callback.
    void SetCancelAction(std::function<void(engine::BaseEventData&)> action) { cancel = std::move(action); }

    /// Answers cancel events only.
    unsigned handledEvents() const override { return engine::EventBit(engine::UIEventType::Cancel); }
    /// Calls the callback unless the handler is disabled.
    void OnCancel(engine::BaseEventData& e) override {
        if (disableCancelHandler || !cancel) return;
        const auto action = cancel; // the handler may re-wire this trigger
        action(e);
    }
};

} // namespace ScreenMgr
