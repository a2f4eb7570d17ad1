// PoolingController: a small pool of inactive copies of templates, made before the first frame.
#pragma once

#include "shooter/PoolingObjects.h"

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

/// Makes the copies as children of its own object and hands out inactive ones by template.
class PoolingController : public engine::Behaviour {
public:
    /// The pool of the running level.
    static engine::Ref<PoolingController> instance;

    std::vector<PoolingObjects> poolingObjectsClass;
    std::vector<engine::Ref<engine::GameObject>> pooledObjectsList;

    /// Takes `instance`.
    void Awake() override;
    /// Makes every entry's copies, inactive.
    void Start() override;
    /// Forgets `instance` when it is this one.
    void OnDestroy() override;
    /// The first inactive copy of the template, or a new one made for the pool (inactive).
    engine::GameObject* GetPoolingObject(const engine::PrefabPtr& template_);
    /// The name a copy of the template carries: the template's name followed by "(Clone)".
    static std::string GetCloneName(const engine::PrefabPtr& template_);

private:
    engine::GameObject* AddNewObject(const engine::PrefabPtr& template_);

    engine::Ref<engine::GameObject> staging; // inactive holder the copies are built under
};
