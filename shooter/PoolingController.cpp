// PoolingController: making and handing out pooled copies.
#include "shooter/PoolingController.h"

#include "engine/object/Objects.h"

engine::Ref<PoolingController> PoolingController::instance;

void PoolingController::Awake() {
    if (!instance) instance = this;
}

void PoolingController::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void PoolingController::Start() {
    for (const PoolingObjects& entry : poolingObjectsClass)
        for (int i = 0; i < entry.count; ++i) AddNewObject(entry.pooledPrefab);
}

std::string PoolingController::GetCloneName(const engine::PrefabPtr& template_) {
    return template_ ? template_->name + "(Clone)" : std::string();
}

engine::GameObject* PoolingController::GetPoolingObject(const engine::PrefabPtr& template_) {
    const std::string name = GetCloneName(template_);
    for (const auto& pooled : pooledObjectsList)
        if (pooled && !pooled->activeSelf() && pooled->name == name) return pooled.get();
    return AddNewObject(template_);
}

engine::GameObject* PoolingController::AddNewObject(const engine::PrefabPtr& template_) {
    if (!template_) return nullptr;
    // Built under an inactive holder, so a copy never wakes (an explosion would play and sound) before it is put
    // away inactive under the pool's own object.
    if (!staging) {
        staging = engine::CreateGameObject("PoolStaging");
        staging->transform().SetParent(&transform(), false);
        staging->SetActive(false);
    }
    engine::GameObject* copy = engine::Instantiate(template_, &staging->transform());
    copy->SetActive(false);
    copy->transform().SetParent(&transform(), false);
    pooledObjectsList.emplace_back(copy);
    return copy;
}
