// Canvas: following the screen, and the draw and ray cast walks over its tree.
#include "engine/ui/Canvas.h"

#include "engine/base/CachedCast.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/render/detail/RenderContext.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIDrawState.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// What one object's components do to its branch: canvas groups (alpha, blocking) and a mask. One pass over
// the components without allocating, since every node is visited every frame.
struct NodeEffects {
    float alpha;
    bool blocks;
    bool masked = false;

    // Starts from the parent's values and folds in each enabled group on the object. With a parent
    // alpha of 0.5 and a group alpha of 0.5 the branch gets 0.25, or 0.5 when the group ignores
    // its parents.
    NodeEffects(const GameObject& go, float parentAlpha, bool parentBlocks) : alpha(parentAlpha), blocks(parentBlocks) {
        for (const auto& c : go.components()) {
            if (auto* g = CachedCast<const CanvasGroup>(c.get())) {
                if (!g->enabled()) continue;
                alpha = g->ignoreParentGroups() ? g->alpha() : alpha * g->alpha();
                blocks = g->ignoreParentGroups() ? g->blocksRaycasts() : (blocks && g->blocksRaycasts());
            } else if (auto* m = CachedCast<const RectMask2D>(c.get())) {
                masked = masked || m->enabled();
            }
        }
    }
};

// True when the element vouches for drawing inside its rectangle and that rectangle misses `visible`.
bool CulledBranch(Transform& t, const Rect& visible) {
    auto* rt = CachedCast<RectTransform>(&t);
    return rt && rt->cullsBranch() && !rt->worldRect().Overlaps(visible);
}

// The state is passed by value, so the alpha and clip set here reach this node's descendants but
// never its siblings.
void DrawNode(Transform& t, RenderContext& ctx, UIDrawState state) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return;
    if (CulledBranch(t, state.clip)) return;
    // Drawing reads only the alpha and the mask flag, so the blocking argument is a plain true.
    const NodeEffects fx(go, state.alpha, true);
    state.alpha = fx.alpha;
    auto* rt = fx.masked ? CachedCast<RectTransform>(&t) : nullptr;
    if (rt) {
        state.clip = UIDrawState::Intersect(state.clip, rt->worldRect());
        state.clipped = true;
        // An empty clip means nothing in the branch can show, so the graphics and all the children
        // are skipped.
        if (state.clip.width <= 0.0f || state.clip.height <= 0.0f) return;
    }
    // Zero alpha skips only this object's own graphics. The children are still visited, because a
    // group further down that ignores its parents can raise the alpha again.
    if (state.alpha > 0.0f) {
        for (size_t i = 0; i < go.components().size(); ++i)
            if (auto* g = CachedCast<Graphic>(go.components()[i].get()); g && g->enabled()) g->DrawGraphic(ctx, state);
    }
    for (size_t i = 0; i < t.children().size(); ++i) DrawNode(*t.children()[i], ctx, state);
}

// Visits nodes in the same order as DrawNode, parent before children and siblings in order, so a
// larger depth means drawn later. The depth counter is shared by the whole walk, while blocking is
// passed down per branch.
struct RaycastWalk {
    glm::vec2 point;
    Canvas* canvas;
    std::vector<RaycastResult>& out;
    int depth = 0;

    void Visit(Transform& t, bool blocks) {
        GameObject& go = t.gameObject();
        if (!go.activeInHierarchy()) return;
        if (auto* own = CachedCast<RectTransform>(&t); own && own->cullsBranch() && !own->ContainsWorldPoint(point))
            return;
        // Alpha plays no part in this walk, so 1 is passed in and the resulting alpha is not read.
        const NodeEffects fx(go, 1.0f, blocks);
        blocks = fx.blocks;
        auto* rt = fx.masked ? CachedCast<RectTransform>(&t) : nullptr;
        if (rt && !rt->ContainsWorldPoint(point)) return;
        for (size_t i = 0; i < go.components().size(); ++i) {
            auto* g = CachedCast<Graphic>(go.components()[i].get());
            if (!g) continue;
            // Counted before the hit tests, so disabled or missed graphics take a number too: if
            // the first two graphics visited are missed and the third is hit, its depth is 3.
            ++depth;
            if (blocks && g->enabled() && g->raycastTarget() && g->Raycast(point))
                out.push_back({Ref<GameObject>(&go), Ref<Graphic>(g), Ref<Canvas>(canvas), canvas->sortingOrder(),
                               depth, point});
        }
        for (size_t i = 0; i < t.children().size(); ++i) Visit(*t.children()[i], blocks);
    }
};

} // namespace

void Canvas::Awake() { UISystem::Ensure().Register(this); }

void Canvas::OnEnable() {
    UISystem::Ensure().Register(this);
    Refresh();
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(factor > 0.0f)) {
        Log::Warningf("Canvas \"{}\": scale factor {} ignored (must be above 0)", gameObject().name, factor);
        return;
    }
    m_ownScale = factor;
    Refresh();
}

Rect Canvas::pixelRect() const {
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // The walk does not stop at the first canvas found; each higher one overwrites the last, which
    // leaves the topmost.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

RectTransform* Canvas::rectTransform() const { return CachedCast<RectTransform>(&transform()); }

void Canvas::Refresh() {
    // A nested canvas is placed by its parent's tree, so only a root may overwrite its rectangle,
    // scale and position.
    if (!isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) {
        if (!m_warnedNoRect)
            Log::Warningf("Canvas \"{}\" has no RectTransform; its tree is not laid out", gameObject().name);
        // Refresh can run many times, so the flag keeps this to one warning per canvas.
        m_warnedNoRect = true;
        return;
    }
    const glm::vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    // A disabled scaler counts as none, and the canvas falls back to its own factor.
    const float scale = scaler && scaler->enabled() ? scaler->ScaleFactorFor(screen) : m_ownScale;
    // The applied screen starts at -1 by -1, which no real screen matches, so the first call gets
    // past this test. Comparing the transform's actual scale as well restores it if other code has
    // changed it.
    if (screen == m_appliedScreen && scale == m_appliedScale && rt->localScale() == glm::vec3(scale, scale, 1.0f))
        return;
    m_appliedScreen = screen;
    m_appliedScale = scale;
    // Scale first, then one layout pass: the rectangle is the screen in reference units, centred on it.
    rt->SetLocalScale({scale, scale, 1.0f});
    // For a 1080 x 1920 screen at scale 0.5 the rectangle is 2160 x 3840 units, which the scale
    // brings back to exactly the screen, centred at (540, 960).
    rt->SetLayout({0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, screen / scale, glm::vec2(0.0f));
    rt->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled()) c->Refresh();
}

void Canvas::DrawTree(RenderContext& ctx) {
    UIDrawState state;
    // Starting from the whole screen lets the branch culling drop off-screen elements even where
    // no mask is present.
    state.clip = pixelRect();
    DrawNode(transform(), ctx, state);
    // Clears the clip so that one left by a masked branch does not carry over into later drawing.
    ctx.ClearClip();
}

void Canvas::RaycastTree(glm::vec2 screenPoint, std::vector<RaycastResult>& out) {
    RaycastWalk walk{screenPoint, this, out};
    walk.Visit(transform(), true);
}

} // namespace engine
