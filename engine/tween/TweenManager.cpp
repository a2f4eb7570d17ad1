// The tween phase: advancing, dropping and stopping tweens.
#include "engine/tween/TweenManager.h"

#include "engine/base/Log.h"
#include "engine/loop/World.h"
#include "engine/tween/SequenceNode.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Keeps the running tweens in one list and those made during the tween phase in a second, which
// Advance merges in after its walk. Stopping a tween only changes its state; the next Advance
// sweeps it out of the list. Searches cover both lists and skip nested nodes, which are driven by
// their sequence. Stop and Complete gather their matches before acting, because callbacks can
// change the lists.
TweenManager& TweenManager::Get() { return World::Get().GetSubsystem<TweenManager>(); }

float TweenManager::CheckDuration(float duration) {
    // Zero is allowed: the node then plays a whole loop in one advance.
    if (std::isfinite(duration) && duration >= 0.f) return duration;
    Log::Warningf("Tween: duration of {} s read as 0", duration);
    return 0.f;
}

// The list takes a copy of the pointer before the handle takes the original, so both share the
// node.
Tween TweenManager::Add(std::shared_ptr<TweenNode> node) {
    (m_advancing ? m_pending : m_tweens).push_back(node);
    return Tween(std::move(node));
}

Sequence TweenManager::NewSequence() {
    auto node = std::make_shared<SequenceNode>();
    (m_advancing ? m_pending : m_tweens).push_back(node);
    return Sequence(std::move(node));
}

void TweenManager::Advance(float dt, float unscaledDt) {
    m_advancing = true;
    // Indexing, not iterators: a callback may make tweens (they wait in m_pending) but never resizes m_tweens.
    for (size_t i = 0; i < m_tweens.size(); ++i) {
        // The reference holds through callbacks, because a kill only marks the node and nothing is
        // erased until the walk is over.
        TweenNode& n = *m_tweens[i];
        // A nested node gets its time from its sequence; advancing it here would move it twice.
        if (n.m_nested || n.m_state != TweenNode::State::Playing) continue;
        if (!n.TargetsAlive()) {
            n.Kill();  // its object is gone: dropped without a write or a callback
            continue;
        }
        n.Advance(n.m_realTime ? unscaledDt : dt);
    }
    m_advancing = false;
    std::erase_if(m_tweens, [](const std::shared_ptr<TweenNode>& n) {
        return n->m_nested || n->m_state != TweenNode::State::Playing;
    });
    // Merged but not advanced, so these first move in the next call. Those stopped or nested
    // meanwhile are dropped.
    for (auto& n : m_pending)
        if (!n->m_nested && n->m_state == TweenNode::State::Playing) m_tweens.push_back(std::move(n));
    m_pending.clear();
}

template <class Fn>
int TweenManager::Stop(Fn&& matches, bool complete) {
    // Collected first: a completion callback may make or stop tweens while we go.
    std::vector<std::shared_ptr<TweenNode>> hit;
    for (auto* list : {&m_tweens, &m_pending})
        for (const auto& n : *list)
            if (!n->m_nested && n->m_state == TweenNode::State::Playing && matches(*n)) hit.push_back(n);
    for (const auto& n : hit) {
        // A callback from an earlier hit may have ended this node already; CompleteNow then does
        // nothing, though the node still counts in the result.
        if (complete && n->TargetsAlive()) n->CompleteNow();
        n->Kill();
    }
    return static_cast<int>(hit.size());
}

int TweenManager::Kill(const std::string& id, bool complete) {
    return Stop([&](const TweenNode& n) { return n.m_id == id; }, complete);
}

int TweenManager::Kill(const Object& target, bool complete) {
    return Stop([&](const TweenNode& n) { return n.UsesTarget(&target); }, complete);
}

// Tweens made by completion callbacks during this call are not among the collected ones and keep
// running.
int TweenManager::KillAll(bool complete) {
    return Stop([](const TweenNode&) { return true; }, complete);
}

int TweenManager::Complete(const std::string& id) {
    std::vector<std::shared_ptr<TweenNode>> hit;
    for (auto* list : {&m_tweens, &m_pending})
        for (const auto& n : *list)
            if (!n->m_nested && n->m_state == TweenNode::State::Playing && n->m_id == id) hit.push_back(n);
    for (const auto& n : hit) {
        // Unlike Stop, this leaves a completed node as Completed; only one whose target is gone is
        // killed.
        if (n->TargetsAlive()) n->CompleteNow();
        else n->Kill();
    }
    return static_cast<int>(hit.size());
}

bool TweenManager::IsPlaying(const std::string& id) const {
    for (const auto* list : {&m_tweens, &m_pending})
        for (const auto& n : *list)
            if (!n->m_nested && n->m_state == TweenNode::State::Playing && n->m_id == id) return true;
    return false;
}

int TweenManager::playingCount() const {
    int count = 0;
    for (const auto* list : {&m_tweens, &m_pending})
        for (const auto& n : *list)
            if (!n->m_nested && n->m_state == TweenNode::State::Playing) ++count;
    return count;
}

} // namespace engine
