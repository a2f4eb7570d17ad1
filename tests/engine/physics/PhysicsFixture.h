// A headless world stepping one physics step per frame, with helpers to place colliders and bodies.
#pragma once

#include "ContactLog.h"

#include "engine/loop/World.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace physics_test {

class PhysicsTest : public ::testing::Test {
public:
    static constexpr int kWall = 8;

    void SetUp() override {
        engine::SceneManager::ClearBuildList();
        engine::LayerMask::SetLayerName(kWall, "Wall");
        world = std::make_unique<engine::World>(engine::WorldDef{.headless = true, .frameTime = 0.02, .seed = 1});
    }
    void TearDown() override { world.reset(); }

public:

    /// One frame of 0.02 s: exactly one physics step.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Frame();
    }

    /// A box collider on an object of its own (a static body of its own unless a body is added).
    engine::BoxCollider2D* Box(const std::string& name, glm::vec2 pos, glm::vec2 size = {1, 1}, bool trigger = false,
                               int layer = 0) {
        engine::GameObject* go = engine::CreateGameObject(name);
        go->transform().SetPosition({pos, 0});
        go->SetLayer(layer);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }

    /// A dynamic body with a box collider, moving at the given velocity.
    engine::Rigidbody2D* Mover(const std::string& name, glm::vec2 pos, glm::vec2 velocity, bool trigger = true,
                               glm::vec2 size = {0.8f, 0.8f}) {
        engine::BoxCollider2D* box = Box(name, pos, size, trigger);
        auto* rb = box->gameObject().AddComponent<engine::Rigidbody2D>();
        rb->SetVelocity(velocity);
        return rb;
    }

    std::unique_ptr<engine::World> world;
};

} // namespace physics_test
