// SequenceNode: the engine side of a sequence, a timeline of tweens, intervals and callbacks.
#pragma once

#include "engine/tween/TweenNode.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A timeline that owns its child tweens and plays them by its own clock. Children start when the timeline
/// reaches their place and read their start values then; restarting a loop puts every child that has started
/// back to its start values, latest first, and fires the callbacks again.
class SequenceNode : public TweenNode {
public:
    /// An empty timeline.
    SequenceNode() { m_ease = Ease::Linear; }

    /// Places a fresh tween at time `at`; false (with a log line) when it cannot join.
    bool Insert(float at, const std::shared_ptr<TweenNode>& child, const char* how);
    /// Places a callback at time `at`.
    bool InsertCallback(float at, std::function<void()> fn);
    /// Lengthens the timeline by `seconds`.
    bool AddInterval(float seconds);
    /// Where the next Append goes: the current end of the timeline.
    float end() const { return m_duration; }
    /// Where a Join goes: the start of the last placed item.
    float lastStart() const { return m_lastStart; }

    /// Stops the sequence and every tween in it.
    void Kill() override;
    /// False once the sequence's own target or any of its tweens' targets has been destroyed.
    bool TargetsAlive() const override;
    /// True when the sequence or one of its tweens animates the object.
    bool UsesTarget(const Object* target) const override;
    /// Always true: a sequence keeps its time linear.
    bool IsSequence() const override { return true; }

protected:
    void Startup() override;
    void Apply(float loopTime) override;
    void Rewind() override;

private:
    struct Item {
        float start = 0.f;
        float span = 0.f;   // the child's delay and every loop
        std::shared_ptr<TweenNode> node;
        std::function<void()> callback;
        float local = 0.f;  // how far the child has been played
        bool done = false;
    };
    bool CheckOpen(const char* what) const;

    std::vector<Item> m_items;
    float m_lastStart = 0.f;
};

} // namespace engine
