// Subsystem: an engine module (physics, tweens, drawing...) that takes part in fixed phases of the frame.
#pragma once

namespace engine {

/// A module plugged into the frame. The world creates one of each kind on first use (World::GetSubsystem<T>)
/// and calls the hooks in the order of `order()` within each phase. Every hook is empty by default.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    /// Smaller runs first within a phase.
    virtual int order() const { return 0; }
    /// Phase 1: read this frame's input.
    virtual void ReadInput() {}
    /// Phase 3, per fixed step, after every FixedUpdate: sync bodies, step, write back, deliver trigger contacts.
    virtual void FixedStep(float dt) { (void)dt; }
    /// Phase 5, before routines resume: poll outside work (HTTP exchanges).
    virtual void Poll() {}
    /// Phase 6: advance tweens.
    virtual void AdvanceTweens(float dt, float unscaledDt) { (void)dt; (void)unscaledDt; }
    /// Phase 8: advance animators.
    virtual void AdvanceAnimation(float dt) { (void)dt; }
    /// Phase 8: draw the frame (only when the world draws this frame).
    virtual void Draw() {}
    /// Phase 10, after destruction and scene loads.
    virtual void EndFrame() {}
};

} // namespace engine
