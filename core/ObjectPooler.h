// ObjectPooler: a tag-keyed pool of inactive scene objects for short-lived effects.
#pragma once

#include "core/List.h"
#include "core/ObjectPoolItem.h"
#include "core/Singleton.h"

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <string>
#include <utility>

namespace Kelvo {

/// Recycles copies of templates. A pooled object is free while it is inactive in the hierarchy and busy while
/// active: the caller positions and activates what it gets and deactivates it again when done.
class ObjectPooler : public Singleton<ObjectPooler> {
public:
    /// The kinds of pooled object, in the order the pools are searched (scene data).
    List<ObjectPoolItem> itemsToPool;
    /// Every object the pooler made, in creation order.
    List<engine::Ref<engine::GameObject>> pooledObjects;

    /// Before the first frame: starts a new list of pooled objects and makes each item's copies, inactive.
    void Start() override;

    /// A free pooled object with the tag; else a new copy from the first item with that tag that may expand;
    /// else nullptr. An item with the tag that may not expand does not end the search.
    engine::GameObject* GetPooledObject(const std::string& tag);

private:
    engine::GameObject* MakeCopy(const engine::PrefabPtr& prefab);
    std::string TemplateTag(const engine::PrefabPtr& prefab);

    // Each template's tag, read once from an inactive build of it.
    List<std::pair<engine::PrefabPtr, std::string>> m_TemplateTags;
};

} // namespace Kelvo
