// Sequence: a handle to a timeline of tweens, intervals and callbacks played as one tween.
#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <memory>

namespace engine {

class SequenceNode;

/// A tween made of other tweens. Items are placed while the sequence is being built (before it first moves);
/// a placed tween leaves the manager and plays by the sequence's clock, so killing the sequence stops it too.
/// Ids of tweens inside a sequence are not searched by TweenManager::Kill(id); the sequence's own id is.
/// A sequence whose tweens have a destroyed target is dropped whole, its remaining callbacks with it.
class Sequence : public Tween {
public:
    /// An empty handle; sequences are made by TweenManager::NewSequence().
    Sequence() = default;

    /// Places the tween at the current end of the sequence.
    Sequence& Append(const Tween& tween);
    /// Places the tween at the start of the item placed last, so they play together.
    Sequence& Join(const Tween& tween);
    /// Places the tween at `time` seconds from the sequence's start.
    Sequence& Insert(float time, const Tween& tween);
    /// Lengthens the sequence by a pause of `seconds`.
    Sequence& AppendInterval(float seconds);
    /// Calls fn when the sequence reaches its current end (on every loop).
    Sequence& AppendCallback(std::function<void()> fn);
    /// Calls fn when the sequence reaches `time` (on every loop).
    Sequence& InsertCallback(float time, std::function<void()> fn);

    /// Tween::SetId, keeping the sequence's type for chaining.
    Sequence& SetId(std::string id) { Tween::SetId(std::move(id)); return *this; }
    /// Tween::SetDelay, keeping the sequence's type for chaining.
    Sequence& SetDelay(float seconds) { Tween::SetDelay(seconds); return *this; }
    /// Tween::SetLoops: each loop restarts from the beginning, every started tween back at its start values.
    Sequence& SetLoops(int count) { Tween::SetLoops(count); return *this; }
    /// Tween::SetRealTime, keeping the sequence's type for chaining; the sequence's tweens follow its clock.
    Sequence& SetRealTime(bool realTime = true) { Tween::SetRealTime(realTime); return *this; }
    /// Tween::SetTarget, keeping the sequence's type for chaining.
    Sequence& SetTarget(const Object& target) { Tween::SetTarget(target); return *this; }
    /// Tween::OnComplete, keeping the sequence's type for chaining.
    Sequence& OnComplete(std::function<void()> fn) { Tween::OnComplete(std::move(fn)); return *this; }
    /// Tween::OnUpdate, keeping the sequence's type for chaining.
    Sequence& OnUpdate(std::function<void()> fn) { Tween::OnUpdate(std::move(fn)); return *this; }

private:
    friend class TweenManager;
    explicit Sequence(std::shared_ptr<TweenNode> node) : Tween(std::move(node)) {}
    SequenceNode* node() const;
};

} // namespace engine
