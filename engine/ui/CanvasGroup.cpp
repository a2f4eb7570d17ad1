// CanvasGroup: the walk up the hierarchy that combines groups.
#include "engine/ui/CanvasGroup.h"

#include "engine/base/CachedCast.h"
#include "engine/object/GameObject.h"

#include <algorithm>

namespace engine {
namespace {

// Calls fn for each enabled group from the object upwards until one ignores its parents; fn returns false
// to stop early. Every selectable asks each frame, so it walks the components without allocating.
template <class Fn>
void WalkGroups(const GameObject& object, Fn&& fn) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& c : t->gameObject().components()) {
            const auto* g = CachedCast<const CanvasGroup>(c.get());
            if (!g || !g->enabled()) continue;
            if (!fn(*g)) return;
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) return;
    }
}

} // namespace

void CanvasGroup::SetAlpha(float alpha) { m_alpha = std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::AlphaAt(const GameObject& object) {
    float a = 1.0f;
    WalkGroups(object, [&a](const CanvasGroup& g) {
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool on = true;
    WalkGroups(object, [&on](const CanvasGroup& g) { return on = g.interactable(); });
    return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool on = true;
    WalkGroups(object, [&on](const CanvasGroup& g) { return on = g.blocksRaycasts(); });
    return on;
}

} // namespace engine
