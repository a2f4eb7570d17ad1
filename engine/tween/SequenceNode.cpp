// Sequence timelines: placing children, playing them in time order, and restarting loops.
#include "engine/tween/SequenceNode.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Plays child tweens and callbacks as one timeline. Building calls pass CheckOpen, add items and
// extend m_duration to the latest end. Startup sorts the items by start time, which Apply relies
// on to stop at the first item not yet due. Apply moves each child by the time passed since its
// last position, and Rewind clears that progress so the next loop can play the items again.
bool SequenceNode::CheckOpen(const char* what) const {
    if (m_state != State::Playing) {
        Log::Warningf("Sequence '{}': {} ignored, the sequence has stopped", m_id, what);
        return false;
    }
    if (m_touched || m_nested) {
        Log::Warningf("Sequence '{}': {} ignored, the sequence has already started or joined another", m_id, what);
        return false;
    }
    return true;
}

bool SequenceNode::Insert(float at, const std::shared_ptr<TweenNode>& child, const char* how) {
    if (!CheckOpen(how)) return false;
    if (!child) {
        Log::Warningf("Sequence '{}': {} of an empty tween handle ignored", m_id, how);
        return false;
    }
    // A child must be unstarted and unplaced, so that a single timeline drives it; the test
    // against this keeps a sequence from containing itself.
    if (child.get() == this || child->m_nested || child->m_touched || child->m_state != State::Playing) {
        Log::Warningf("Sequence '{}': {} of tween '{}' ignored, it is already playing, stopped or in a sequence",
                      m_id, how, child->m_id);
        return false;
    }
    if (!std::isfinite(at) || at < 0.f) {
        Log::Warningf("Sequence '{}': {} at time {} moved to 0", m_id, how, at);
        at = 0.f;
    }
    if (child->m_loops < 0) {
        // An endless child would hold the timeline forever; inside a sequence it plays once.
        Log::Warningf("Sequence '{}': endless loops of tween '{}' play once inside a sequence", m_id, child->m_id);
        child->m_loops = 1;
    }
    child->m_nested = true;
    Item item;
    item.start = at;
    item.span = child->TotalDuration();
    item.node = child;
    m_items.push_back(std::move(item));
    m_lastStart = at;
    // With a duration of 3, an item at 1 lasting 1.5 ends at 2.5 and changes nothing; placed at 2
    // it extends the duration to 3.5.
    m_duration = std::max(m_duration, at + m_items.back().span);
    return true;
}

bool SequenceNode::InsertCallback(float at, std::function<void()> fn) {
    if (!CheckOpen("a callback")) return false;
    if (!std::isfinite(at) || at < 0.f) at = 0.f;
    Item item;
    item.start = at;
    // Apply tells callbacks from tweens by whether this function is set, so an empty one is
    // replaced by a no-op; otherwise Apply would go on to use the null node.
    item.callback = fn ? std::move(fn) : [] {};
    m_items.push_back(std::move(item));
    m_lastStart = at;
    m_duration = std::max(m_duration, at);
    return true;
}

bool SequenceNode::AddInterval(float seconds) {
    if (!CheckOpen("an interval")) return false;
    if (!std::isfinite(seconds) || seconds < 0.f) {
        Log::Warningf("Sequence '{}': interval of {} s ignored", m_id, seconds);
        return false;
    }
    // No item is added and m_lastStart stays, so a Join after an interval still lines up with the
    // item before the pause.
    m_duration += seconds;
    return true;
}

void SequenceNode::Startup() {
    // Items are played in time order; those sharing a time keep the order they were added in.
    std::stable_sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
}

void SequenceNode::Apply(float loopTime) {
    for (Item& it : m_items) {
        if (loopTime < it.start) break;
        if (it.done) continue;
        if (it.callback) {
            // Marked before the call, so the callback cannot run twice if it leads back into
            // Apply.
            it.done = true;
            it.callback();
        } else if (it.node->m_state != State::Playing) {
            it.done = true;  // killed through its own handle: the timeline goes on without it
        } else {
            const float local = std::min(loopTime - it.start, it.span);
            // For an item starting at 1 with span 2 and local at 1.5, a loopTime of 3.4 gives
            // local 2, so the child advances by 0.5 and then completes.
            it.node->Advance(local - it.local);
            it.local = local;
            if (local >= it.span) it.node->CompleteNow();
            if (it.node->m_state != State::Playing) it.done = true;
        }
        if (m_state != State::Playing) return;  // a callback stopped the whole sequence
    }
}

void SequenceNode::Rewind() {
    // Going backwards, when several children animate the same value, the earliest is reset last
    // and its start value is the one that remains.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        if (it->node) it->node->ResetForReplay();
        it->local = 0.f;
        it->done = false;
    }
}

void SequenceNode::Kill() {
    TweenNode::Kill();
    for (Item& it : m_items)
        if (it.node) it.node->Kill();
}

bool SequenceNode::TargetsAlive() const {
    if (!TweenNode::TargetsAlive()) return false;
    for (const Item& it : m_items)
        if (it.node && !it.node->TargetsAlive()) return false;
    return true;
}

// A nested sequence answers for its own children, so the search reaches every depth.
bool SequenceNode::UsesTarget(const Object* target) const {
    if (TweenNode::UsesTarget(target)) return true;
    for (const Item& it : m_items)
        if (it.node && it.node->UsesTarget(target)) return true;
    return false;
}

} // namespace engine
