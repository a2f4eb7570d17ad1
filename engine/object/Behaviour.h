// Behaviour: a component that can be enabled and disabled and runs timed routines.
#pragma once

#include "engine/object/Component.h"
#include "engine/time/Routine.h"

#include <functional>

namespace engine {

/// A component with an `enabled` flag, timed routines and delayed calls. Its routines are dropped when it is
/// destroyed or its object is deactivated; its delayed calls are dropped when it is destroyed.
class Behaviour : public Component {
public:
    /// Whether the behaviour is enabled (its hooks run only while enabled).
    bool enabled() const { return m_enabled; }
    /// Enables or disables the behaviour, running OnEnable / OnDisable when that changes its state.
    void SetEnabled(bool enabled);
    bool IsEnabledSelf() const override { return m_enabled; }

    /// Starts a routine owned by this behaviour; its first step runs at once, inside this call.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops one routine of this behaviour (a stopped routine is never resumed again).
    void StopRoutine(const RoutineHandle& handle);
    /// Stops every routine of this behaviour (not its delayed calls).
    void StopAllRoutines();
    /// Calls fn once after `delay` game seconds.
    void Invoke(std::function<void()> fn, float delay);
    /// Calls fn after `delay` game seconds and then every `interval` seconds.
    void InvokeRepeating(std::function<void()> fn, float delay, float interval);
    /// Cancels every delayed call of this behaviour.
    void CancelInvoke();
    /// True while a delayed call of this behaviour is pending.
    bool IsInvoking() const;

private:
    bool m_enabled = true;
};

} // namespace engine
