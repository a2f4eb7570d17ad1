// RectTransform: anchors, pivot and size turned into a local position and a rectangle.
#include "engine/ui/RectTransform.h"

#include "engine/base/CachedCast.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"

#include <algorithm>

namespace engine {

// Turns anchors, pivot, size delta and anchored position into a local position and a rectangle
// measured from the pivot. Setters change the inputs and call Relayout, which reads the parent's
// rectangle, recomputes and moves the transform. OnPlacementChanged works the other way, taking in
// positions set from outside and laying out again when the parent's rectangle changed. The cached
// parent rectangle and last laid-out position tell these cases apart, and EnsureInit must fill
// them before an input changes.
RectTransform* RectTransform::Create(const std::string& name, Transform* parent) {
    GameObject* go = CreateGameObject(name);
    auto* rt = go->AddComponent<RectTransform>();
    if (parent) rt->SetParent(parent, false);
    return rt;
}

Rect RectTransform::ParentRect() const {
    if (auto* p = CachedCast<const RectTransform>(parent())) return p->rect();
    return {};
}

// The point in the parent that the anchored position is measured from: the pivot's share of the
// way between the anchors. In a parent 200 wide starting at 0, anchors 0.25 and 0.75 with pivot
// 0.5 give 100.
glm::vec2 RectTransform::AnchorReference(const Rect& parent, glm::vec2 amin, glm::vec2 amax, glm::vec2 pivot) {
    return parent.min() + parent.size() * (amin + (amax - amin) * pivot);
}

// The size delta adds to the span between the anchors: parent width 200, anchors 0.25 to 0.75 and
// delta 20 give 120. With pivot 0.5 the rectangle then starts at x = -60.
void RectTransform::ComputeRect() const {
    const glm::vec2 size = m_parentRect.size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    m_rect = {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

// Runs once, on first use, and derives the anchored position from where the transform already is,
// so nothing moves. The flag is set first to stop re-entry.
void RectTransform::EnsureInit() const {
    if (m_init) return;
    m_init = true;
    m_parentRect = ParentRect();
    ComputeRect();
    m_laidOutLocal = localPosition();
    m_anchoredPosition =
        glm::vec2(m_laidOutLocal) - AnchorReference(m_parentRect, m_anchorMin, m_anchorMax, m_pivot);
}

void RectTransform::Relayout() {
    EnsureInit();
    m_parentRect = ParentRect();
    ComputeRect();
    const glm::vec2 p = AnchorReference(m_parentRect, m_anchorMin, m_anchorMax, m_pivot) + m_anchoredPosition;
    // Stored before the move, so OnPlacementChanged recognises the position as this class's own
    // and does not take it for an outside one. The depth is kept.
    m_laidOutLocal = {p.x, p.y, localPosition().z};
    // Always notifies, so children re-read this rectangle even when the position stays.
    SetLocalPosition(m_laidOutLocal);
}

void RectTransform::OnPlacementChanged() {
    if (!m_init) {
        EnsureInit();
        return;
    }
    const Rect parentRect = ParentRect();
    const glm::vec3 local = localPosition();
    if (local != m_laidOutLocal) {
        // Moved from outside: the anchored position follows the transform.
        m_parentRect = parentRect;
        ComputeRect();
        m_laidOutLocal = local;
        m_anchoredPosition = glm::vec2(local) - AnchorReference(m_parentRect, m_anchorMin, m_anchorMax, m_pivot);
        return;
    }
    // Relayout stores the new parent rectangle before it notifies, so a call back into here finds
    // both values equal and the recursion ends.
    if (!(parentRect == m_parentRect)) Relayout();
}

glm::vec2 RectTransform::anchorMin() const { return m_anchorMin; }
glm::vec2 RectTransform::anchorMax() const { return m_anchorMax; }
glm::vec2 RectTransform::pivot() const { return m_pivot; }
glm::vec2 RectTransform::sizeDelta() const { return m_sizeDelta; }

glm::vec2 RectTransform::anchoredPosition() const {
    EnsureInit();
    return m_anchoredPosition;
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    // Must come before the assignment, or a first-time anchored position would be derived from the
    // new anchor instead of the one in force.
    EnsureInit();
    m_anchorMin = v;
    Relayout();
}

void RectTransform::SetAnchorMax(glm::vec2 v) {
    EnsureInit();
    m_anchorMax = v;
    Relayout();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    EnsureInit();
    m_anchorMin = min;
    m_anchorMax = max;
    Relayout();
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    EnsureInit();
    m_anchoredPosition = v;
    Relayout();
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
    EnsureInit();
    m_sizeDelta = v;
    Relayout();
}

// The anchored position is kept, so the rectangle shifts: with both anchors at one point and width
// 100, going from pivot 0.5 to 0 moves it 50 to the right.
void RectTransform::SetPivot(glm::vec2 v) {
    EnsureInit();
    m_pivot = v;
    Relayout();
}

// The lower-left corner measured from the lower-left anchor; offsetMax is the same for the upper
// right. Anchored position 10, delta 40 and pivot 0.5 give -10 and 30.
glm::vec2 RectTransform::offsetMin() const {
    EnsureInit();
    return m_anchoredPosition - m_sizeDelta * m_pivot;
}

glm::vec2 RectTransform::offsetMax() const {
    EnsureInit();
    return m_anchoredPosition + m_sizeDelta * (glm::vec2(1.0f) - m_pivot);
}

// Moves one corner while the opposite one stays: raising the offset by 10 with pivot 0.5 takes 10
// off the size delta and adds 5 to the anchored position, leaving offsetMax unchanged.
void RectTransform::SetOffsetMin(glm::vec2 v) {
    const glm::vec2 offset = v - offsetMin();
    m_sizeDelta -= offset;
    m_anchoredPosition += offset * (glm::vec2(1.0f) - m_pivot);
    Relayout();
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    const glm::vec2 offset = v - offsetMax();
    m_sizeDelta += offset;
    m_anchoredPosition += offset * m_pivot;
    Relayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    EnsureInit();
    const int i = axis == Axis::Horizontal ? 0 : 1;
    // ComputeRect solved for the size delta: to be 150 wide in a parent of 200 with anchors 0 and
    // 1, it becomes -50.
    m_sizeDelta[i] = size - m_parentRect.size()[i] * (m_anchorMax[i] - m_anchorMin[i]);
    Relayout();
}

// Sets all five inputs before a single Relayout, so children never see a half-changed layout.
void RectTransform::SetLayout(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 sizeDelta,
                              glm::vec2 anchoredPosition) {
    EnsureInit();
    m_anchorMin = anchorMin;
    m_anchorMax = anchorMax;
    m_pivot = pivot;
    m_sizeDelta = sizeDelta;
    m_anchoredPosition = anchoredPosition;
    Relayout();
}

Rect RectTransform::rect() const {
    EnsureInit();
    return m_rect;
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const glm::mat4 m = localToWorld();
    auto at = [&m](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    // Bottom-left, top-left, top-right, bottom-right, before any rotation.
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

// The upright box around the four corners, so for a rotated object it is larger than the object
// itself.
Rect RectTransform::worldRect() const {
    const auto c = GetWorldCorners();
    glm::vec2 lo = glm::vec2(c[0]), hi = glm::vec2(c[0]);
    for (const glm::vec3& p : c) {
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Tests in local space, so rotation and scale are respected, unlike a test against worldRect.
bool RectTransform::ContainsWorldPoint(glm::vec2 point) const {
    const glm::vec3 local = InverseTransformPoint({point.x, point.y, 0.0f});
    const Rect r = rect();
    // Inclusive on every edge, so a point on a shared border hits both neighbours like a real finger would.
    return local.x >= r.x && local.y >= r.y && local.x <= r.x + r.width && local.y <= r.y + r.height;
}

} // namespace engine
