// TweenManager: the subsystem that makes, advances and stops tweens in the frame's tween phase.
#pragma once

#include "engine/loop/Subsystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

/// Owns every running tween and advances them once a frame, after routines and before LateUpdate: scaled
/// tweens by the frame's delta time, real-time tweens by its unscaled delta. A tween made during the tween
/// phase (in a callback) first moves in the next frame. The world's instance is TweenManager::Get(); tests and
/// tools may also run a manager of their own through Advance.
class TweenManager : public Subsystem {
public:
    /// The running world's tween manager (created on first use).
    static TweenManager& Get();

    /// Tweens whatever `get` reads to `end` over `duration` seconds, writing through `set`. T is a float, a
    /// glm vector or a colour (anything with r, g, b, a). The accessors live as long as the tween; give it a
    /// target (Tween::SetTarget) when they point into an engine object.
    template <class T, class Getter, class Setter>
    Tween To(Getter&& get, Setter&& set, const T& end, float duration) {
        using V = std::decay_t<T>;
        return Add(std::make_shared<ValueTween<V>>(std::function<V()>(std::forward<Getter>(get)),
                                                   std::function<void(const V&)>(std::forward<Setter>(set)), end,
                                                   CheckDuration(duration)));
    }
    /// Shakes the position read by `get` around where it is when the shake starts, and puts it back there at the
    /// end. See ShakeDef for the parameters; the ease is linear unless set.
    template <class Getter, class Setter>
    Tween Shake(Getter&& get, Setter&& set, float duration, const ShakeDef& settings) {
        return Add(std::make_shared<ShakeTween>(std::function<glm::vec3()>(std::forward<Getter>(get)),
                                                std::function<void(const glm::vec3&)>(std::forward<Setter>(set)),
                                                CheckDuration(duration), settings));
    }
    /// A new, empty sequence, playing from this frame's tween phase on.
    Sequence NewSequence();

    /// Stops every tween with this id (sequences with their tweens); with `complete` each first jumps to its
    /// end. Returns how many were stopped.
    int Kill(const std::string& id, bool complete = false);
    /// Stops every tween that animates this object (sequences containing one, too). Returns how many.
    int Kill(const Object& target, bool complete = false);
    /// Stops every tween. Returns how many.
    int KillAll(bool complete = false);
    /// Jumps every tween with this id to its end and completes it. Returns how many.
    int Complete(const std::string& id);
    /// True while a tween with this id runs.
    bool IsPlaying(const std::string& id) const;
    /// Number of tweens running (a sequence counts once).
    int playingCount() const;

    /// Advances every tween by the given scaled and unscaled seconds, dropping those whose target is gone.
    void Advance(float dt, float unscaledDt);

    /// Frame hook: the world's tween phase.
    void AdvanceTweens(float dt, float unscaledDt) override { Advance(dt, unscaledDt); }

private:
    Tween Add(std::shared_ptr<TweenNode> node);
    static float CheckDuration(float duration);
    template <class Fn>
    int Stop(Fn&& matches, bool complete);

    std::vector<std::shared_ptr<TweenNode>> m_tweens;
    std::vector<std::shared_ptr<TweenNode>> m_pending;  // made during Advance
    bool m_advancing = false;
};

} // namespace engine
