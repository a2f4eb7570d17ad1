// Tween: the handle game code keeps to a running tween, and the settings it chains on it.
#pragma once

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Object;
class TweenNode;

/// A handle to a tween made by the TweenManager (or a shortcut such as TweenLocalMoveX). Copies share the
/// tween; a handle stays safe to use after the tween has finished or been killed, and then does nothing.
/// Settings return the handle so they chain; timing settings (delay, loops) only apply before the tween first
/// moves and before it joins a sequence.
class Tween {
public:
    /// An empty handle that refers to no tween.
    Tween() = default;

    /// Names the tween so TweenManager::Kill(id) and friends find it.
    Tween& SetId(std::string id);
    /// Shapes the tween's progress with a named ease (out-quad unless set).
    Tween& SetEase(Ease ease);
    /// Shapes the tween's progress with a curve: its keys' time span is the tween's duration, and its value is
    /// the progress (0 at the start value, 1 at the end value). An empty curve is refused with a log line.
    Tween& SetEase(const AnimationCurve& curve);
    /// Waits this many seconds before starting (once, not before every loop).
    Tween& SetDelay(float seconds);
    /// Plays `count` times, each loop restarting from the start values; -1 loops forever.
    Tween& SetLoops(int count);
    /// Advances by real (unscaled) time when true, so it keeps going while the time scale is 0.
    Tween& SetRealTime(bool realTime = true);
    /// Rounds every value written to whole numbers.
    Tween& SetSnapping(bool snapping = true);
    /// Ties the tween to an engine object: when it is destroyed the tween is dropped without touching it, and
    /// TweenManager::Kill(target) finds the tween.
    Tween& SetTarget(const Object& target);
    /// Called once when the last loop ends (or on Complete); never after Kill.
    Tween& OnComplete(std::function<void()> fn);
    /// Called every time the tween has written its values.
    Tween& OnUpdate(std::function<void()> fn);

    /// Stops the tween where it is; with `complete` it first jumps to its end and calls its completion.
    void Kill(bool complete = false);
    /// Jumps to the end (of the current loop for endless tweens), writes the end values and completes.
    void Complete();
    /// True while the tween runs or waits out its delay: not finished, not killed.
    bool IsPlaying() const;
    /// True when the handle refers to a tween (running or not).
    bool valid() const { return m_node != nullptr; }

    /// The tween's id ("" when none).
    const std::string& id() const;
    /// Seconds of one loop.
    float duration() const;
    /// Loops played to their end so far.
    int completedLoops() const;

protected:
    friend class Sequence;
    friend class TweenManager;
    explicit Tween(std::shared_ptr<TweenNode> node) : m_node(std::move(node)) {}

    std::shared_ptr<TweenNode> m_node;
};

} // namespace engine
