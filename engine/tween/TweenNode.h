// TweenNode: the shared state and clock of every running tween (value tweens, shakes, sequences).
#pragma once

#include "engine/object/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// The engine side of a tween; game code holds it through a Tween handle. A node runs its delay once, then
/// plays its loop `loops` times (or forever), restarting each loop from its start values. A node that has
/// stopped (completed or killed) never touches its values again.
class TweenNode {
public:
    /// Where a node is in its life.
    enum class State { Playing, Completed, Killed };

    virtual ~TweenNode() = default;

    /// Moves the node's clock on by dt seconds (negative or NaN counts as 0).
    void Advance(float dt);
    /// Skips to the end of the current loop (or of the last, for counted loops), then finishes as if played.
    void CompleteNow();
    /// Stops the node at once without calling its completion callback.
    virtual void Kill();
    /// Puts a started node back to its start values and the very beginning, delay included (sequences do this
    /// to their children when they restart a loop).
    void ResetForReplay();

    /// Length of one loop in seconds.
    virtual float LoopDuration() const { return m_duration; }
    /// Length from the start through every loop, delay included; endless loops count once.
    float TotalDuration() const;
    /// True while no target of this node (or of a child) has been destroyed.
    virtual bool TargetsAlive() const;
    /// True when this node (or a child) animates the given object.
    virtual bool UsesTarget(const Object* target) const;
    /// True for sequences, which keep their own time linear.
    virtual bool IsSequence() const { return false; }

    /// Writes a warning naming this node when a setting arrives too late to take effect.
    bool CheckTimingOpen(const char* what) const;

protected:
    /// Reads the start values, once, when the delay is over.
    virtual void Startup() {}
    /// Sets the values for `loopTime` seconds into a loop (0 to LoopDuration()).
    virtual void Apply(float loopTime) = 0;
    /// Goes back to the values at the start of a loop.
    virtual void Rewind() {}
    /// Progress through a loop after the ease (or the curve) is applied.
    float Eased(float linear) const;

private:
    friend class Tween;
    friend class SequenceNode;
    friend class TweenManager;

    void Finish();

protected:
    std::string m_id;
    Ease m_ease = kDefaultEase;
    std::shared_ptr<const AnimationCurve> m_curve;
    float m_duration = 0.f;
    float m_delay = 0.f;
    int m_loops = 1;              // -1: endless
    bool m_realTime = false;      // advanced by unscaled time
    bool m_snapping = false;      // values rounded to whole numbers
    std::function<void()> m_onComplete;
    std::function<void()> m_onUpdate;
    const Object* m_target = nullptr;          // identity only; never dereferenced
    std::shared_ptr<LifeToken> m_targetLife;   // reads dead once the target is destroyed

    State m_state = State::Playing;
    bool m_started = false;    // start values read
    bool m_nested = false;     // driven by a sequence instead of the manager
    bool m_touched = false;    // the clock has moved at least once; timing is fixed from then on
    float m_delayElapsed = 0.f;
    float m_position = 0.f;    // seconds into the current loop
    int m_completedLoops = 0;
};

} // namespace engine
