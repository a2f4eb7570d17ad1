// Tween handle operations: settings forwarded to the node, with checks on bad values.
#include "engine/tween/Tween.h"

#include "engine/base/Log.h"
#include "engine/object/Object.h"
#include "engine/tween/TweenNode.h"

#include <cmath>

namespace engine {

// Passes each call on a handle to the node it shares with its copies, and does nothing or returns
// a neutral value when the handle is empty. Settings write the node's fields directly and return
// the handle for chaining. Delay and loop count first ask CheckTimingOpen, since a moving clock or
// a sequence already relies on them. Complete and Kill end the node through its own state changes.
Tween& Tween::SetId(std::string id) {
    if (m_node) m_node->m_id = std::move(id);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (!m_node) return *this;
    if (m_node->IsSequence()) {
        Log::Warningf("Sequence '{}': an ease on a sequence is ignored; ease its tweens instead", m_node->m_id);
        return *this;
    }
    m_node->m_ease = ease;
    // Eased prefers a curve over the named ease, so a leftover curve would hide the new one.
    m_node->m_curve.reset();
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (!m_node) return *this;
    if (m_node->IsSequence()) {
        Log::Warningf("Sequence '{}': an ease on a sequence is ignored; ease its tweens instead", m_node->m_id);
        return *this;
    }
    if (curve.empty()) {
        Log::Warningf("Tween '{}': an ease curve without keys is ignored; the tween keeps ease {}", m_node->m_id,
                      EaseName(m_node->m_ease));
        return *this;
    }
    // The node keeps its own copy, so the caller's curve object need not outlive this call.
    m_node->m_curve = std::make_shared<const AnimationCurve>(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!m_node || !m_node->CheckTimingOpen("a delay")) return *this;
    if (!std::isfinite(seconds) || seconds < 0.f) {
        Log::Warningf("Tween '{}': delay of {} s ignored", m_node->m_id, seconds);
        return *this;
    }
    m_node->m_delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count) {
    if (!m_node || !m_node->CheckTimingOpen("a loop count")) return *this;
    if (count < -1) {
        Log::Warningf("Tween '{}': loop count {} read as endless (-1)", m_node->m_id, count);
        count = -1;
    }
    // Leaves m_loops at -1 or at least 1, as the node's clock expects: 0 becomes 1, and -3 has
    // become -1 above.
    m_node->m_loops = count == 0 ? 1 : count;
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    if (m_node) m_node->m_realTime = realTime;
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (m_node) m_node->m_snapping = snapping;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (m_node) {
        // The pointer only identifies the object in UsesTarget; the life token tells TargetsAlive
        // when it is gone. Set both together, or the two answers would concern different objects.
        m_node->m_target = &target;
        m_node->m_targetLife = target.lifeToken();
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (m_node) m_node->m_onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (m_node) m_node->m_onUpdate = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!m_node) return;
    if (complete) Complete();
    // Runs after a completion too, so the node ends as Killed and ResetForReplay will not revive
    // it.
    m_node->Kill();
}

void Tween::Complete() {
    if (!m_node) return;
    if (!m_node->TargetsAlive()) {
        m_node->Kill();  // its target is gone: nothing may be written
        return;
    }
    m_node->CompleteNow();
}

// A node waiting out its delay is in the Playing state as well.
bool Tween::IsPlaying() const { return m_node && m_node->m_state == TweenNode::State::Playing; }

const std::string& Tween::id() const {
    // Static, so the returned reference outlives the call.
    static const std::string kNone;
    return m_node ? m_node->m_id : kNone;
}

float Tween::duration() const { return m_node ? m_node->LoopDuration() : 0.f; }

int Tween::completedLoops() const { return m_node ? m_node->m_completedLoops : 0; }

} // namespace engine
