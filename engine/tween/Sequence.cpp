// Sequence handle operations, forwarded to its timeline.
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceNode.h"

namespace engine {

// Forwards each building call to the timeline node behind the handle and returns the handle for
// chaining. On an empty handle the calls do nothing. The cast is unchecked, so a non-empty m_node
// must be a SequenceNode.
SequenceNode* Sequence::node() const { return static_cast<SequenceNode*>(m_node.get()); }

Sequence& Sequence::Append(const Tween& tween) {
    if (SequenceNode* s = node()) s->Insert(s->end(), tween.m_node, "Append");
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // After two 2 s tweens are appended at 0 and 2, Join places its tween at 2.
    if (SequenceNode* s = node()) s->Insert(s->lastStart(), tween.m_node, "Join");
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (SequenceNode* s = node()) s->Insert(time, tween.m_node, "Insert");
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceNode* s = node()) s->AddInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (SequenceNode* s = node()) s->InsertCallback(s->end(), std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
    if (SequenceNode* s = node()) s->InsertCallback(time, std::move(fn));
    return *this;
}

} // namespace engine
