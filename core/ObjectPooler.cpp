// ObjectPooler: filling the pools and handing out free objects.
#include "core/ObjectPooler.h"

#include "engine/base/Log.h"
#include "engine/loop/BuildScope.h"
#include "engine/object/Objects.h"

namespace Kelvo {

// Fills the pools with inactive copies and hands out free ones by tag. Start and GetPooledObject
// both make copies through MakeCopy, which records them in pooledObjects; a request scans that
// list first and grows a pool only when nothing there fits. A returned object is not marked as
// taken, so until the caller activates it the next request for its tag can return it again.
void ObjectPooler::Start() {
    pooledObjects = List<engine::Ref<engine::GameObject>>();
    for (const ObjectPoolItem& item : itemsToPool) {
        if (!item.objectToPool) {
            engine::Log::Error("An object pool item has no template to copy; it is skipped.");
            continue;
        }
        for (int32_t i = 0; i < item.amountToPool; ++i) MakeCopy(item.objectToPool);
    }
}

engine::GameObject* ObjectPooler::GetPooledObject(const std::string& tag) {
    for (const auto& ref : pooledObjects) {
        engine::GameObject* go = ref.get();
        // A reference whose object is gone reads as null and is passed over; its entry stays in
        // the list.
        if (go && !go->activeInHierarchy() && go->CompareTag(tag)) return go;
    }
    for (const ObjectPoolItem& item : itemsToPool)
        if (item.shouldExpand && item.objectToPool && TemplateTag(item.objectToPool) == tag)
            return MakeCopy(item.objectToPool);
    return nullptr;
}

engine::GameObject* ObjectPooler::MakeCopy(const engine::PrefabPtr& prefab) {
    engine::GameObject* go = engine::Instantiate(prefab);
    if (!go) return nullptr;
    go->SetActive(false);
    pooledObjects.Add(engine::Ref<engine::GameObject>(go));
    return go;
}

std::string ObjectPooler::TemplateTag(const engine::PrefabPtr& prefab) {
    for (const auto& [p, tag] : m_TemplateTags)
        if (p == prefab) return tag;
    // Built inside an outer build and deactivated before it ends, so none of the template's hooks run.
    engine::GameObject* probe = nullptr;
    {
        engine::BuildScope build;
        probe = engine::Instantiate(prefab);
        if (probe) probe->SetActive(false);
    }
    std::string tag = probe ? probe->tag : std::string();
    // Stored even when the build gave nothing, so that template is not built again.
    m_TemplateTags.Add({prefab, tag});
    if (probe) engine::Destroy(probe);
    return tag;
}

} // namespace Kelvo
