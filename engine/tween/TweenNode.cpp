// The delay, loop and completion clock shared by every kind of tween.
#include "engine/tween/TweenNode.h"

#include "engine/base/Log.h"

#include <cmath>

namespace engine {

// Turns frame time into loop time for every kind of tween: the delay runs out, Startup reads the
// start values once, then Apply writes each position and Rewind separates the loops. Those hooks
// and the callbacks can run game code that stops this node, so the state is checked again after
// them before anything more is written. CompleteNow takes a shortcut to the end, and
// ResetForReplay returns the clock to zero.
void TweenNode::Advance(float dt) {
    if (m_state != State::Playing) return;
    m_touched = true;
    // Written as a negation so that NaN becomes 0 too.
    if (!(dt > 0.f)) dt = 0.f;
    if (m_delayElapsed < m_delay) {
        m_delayElapsed += dt;
        if (m_delayElapsed < m_delay) return;
        // Time beyond the delay goes into the first loop: with a 0.5 s delay, 0.48 s waited and a
        // 0.05 s step, 0.03 s remains.
        dt = m_delayElapsed - m_delay;
        m_delayElapsed = m_delay;
    }
    if (!m_started) {
        m_started = true;
        Startup();
        if (m_state != State::Playing) return;
    }
    const float d = LoopDuration();
    if (!(d > 0.f)) {
        // A loop that takes no time plays once per advance, so an endless one cannot stall the frame; the
        // rewind comes first, so its end values are what the frame shows.
        if (m_completedLoops > 0) Rewind();
        if (m_state != State::Playing) return;
        Apply(0.f);
        if (m_state != State::Playing) return;
        if (m_onUpdate) m_onUpdate();
        if (m_state != State::Playing) return;
        if (m_loops >= 0 && m_completedLoops + 1 >= m_loops) Finish();
        else ++m_completedLoops;
        return;
    }
    m_position += dt;
    // A long step on a very short endless loop skips whole loops rather than replaying each one.
    if (m_loops < 0 && m_position >= 64.f * d) m_position = d + std::fmod(m_position, d);
    // Each loop end is applied before rewinding, so a long step skips no end values. With d = 1
    // and a position of 2.5, two loops end here and 0.5 is applied below.
    while (m_position >= d) {
        Apply(d);
        if (m_state != State::Playing) return;
        m_position -= d;
        if (m_loops >= 0 && m_completedLoops + 1 >= m_loops) {
            m_position = d;
            if (m_onUpdate) m_onUpdate();
            if (m_state == State::Playing) Finish();
            return;
        }
        ++m_completedLoops;
        Rewind();
        if (m_state != State::Playing) return;
    }
    Apply(m_position);
    if (m_state == State::Playing && m_onUpdate) m_onUpdate();
}

void TweenNode::Finish() {
    // Set before the callback, so completing the tween again from inside it does nothing.
    m_state = State::Completed;
    if (m_onComplete) m_onComplete();
}

void TweenNode::CompleteNow() {
    if (m_state != State::Playing) return;
    m_touched = true;
    m_delayElapsed = m_delay;
    if (!m_started) {
        m_started = true;
        Startup();
        if (m_state != State::Playing) return;
    }
    // The end of the current loop stands for the last one, so remaining loops are not played.
    m_position = LoopDuration();
    Apply(m_position);
    if (m_state != State::Playing) return;
    if (m_onUpdate) m_onUpdate();
    if (m_state == State::Playing) Finish();
}

void TweenNode::Kill() { m_state = State::Killed; }

void TweenNode::ResetForReplay() {
    if (m_state == State::Killed) return;
    // An unstarted node has read no start values, so rewinding it would write defaults. m_started
    // stays set, and a replay reuses the values first read.
    if (m_started) Rewind();
    m_state = State::Playing;
    m_delayElapsed = 0.f;
    m_position = 0.f;
    m_completedLoops = 0;
}

float TweenNode::TotalDuration() const {
    // A 1 s delay and three 2 s loops give 7 s; endless loops give 3 s.
    const float loops = m_loops < 0 ? 1.f : static_cast<float>(m_loops);
    return m_delay + LoopDuration() * loops;
}

// A node tied to no object counts as alive.
bool TweenNode::TargetsAlive() const { return !m_targetLife || m_targetLife->alive; }

bool TweenNode::UsesTarget(const Object* target) const { return m_targetLife && m_target == target; }

bool TweenNode::CheckTimingOpen(const char* what) const {
    if (m_nested || m_touched) {
        Log::Warningf("Tween '{}': {} ignored, the tween has already started or joined a sequence", m_id, what);
        return false;
    }
    return true;
}

float TweenNode::Eased(float linear) const {
    if (m_curve && !m_curve->empty()) {
        // Progress is clamped, then spread over the curve's key times: with keys from 2 to 6, 0.25
        // reads the curve at 3.
        const float t = linear < 0.f ? 0.f : (linear > 1.f ? 1.f : linear);
        const float a = m_curve->startTime();
        return m_curve->Evaluate(a + t * (m_curve->endTime() - a));
    }
    return EvaluateEase(m_ease, linear);
}

} // namespace engine
