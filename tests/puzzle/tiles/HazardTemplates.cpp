// HazardTemplates: the hazard cells' templates used by the hazard tests.
#include "HazardTemplates.h"

#include "puzzle/tiles/CannonBullet.h"
#include "puzzle/tiles/CannonTile.h"
#include "puzzle/tiles/FillableTile.h"
#include "puzzle/tiles/RockHeadTile.h"
#include "puzzle/tiles/SkullTile.h"
#include "puzzle/tiles/SpikeTile.h"
#include "puzzle/tiles/SpikeTrigger.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace hazard_test {
namespace {
using namespace Kelvo::Trezmo::Tiles;

// Builds the cell templates for the hazard maps. Each factory gives MakePrefab a function that
// adds components to an object and sets its tag, layer and template fields. The small helpers
// return the object or component they make, so that the factories can store pointers to it in the
// tile's fields. Spike and Cannon first make the template their tile refers to, a spike row or a
// bullet, and hand it on through the capture.
engine::GameObject& Child(engine::GameObject& parent, const std::string& name, glm::vec3 localPosition = {}) {
    engine::GameObject* go = engine::CreateGameObject(name);
    // Parented first, so that the position set next is an offset from the parent.
    go->transform().SetParent(&parent.transform(), false);
    go->transform().SetLocalPosition(localPosition);
    return *go;
}

// Adds the states in order (the first is the default), each playing the clip "<prefix><state>".
engine::Animator* States(engine::GameObject& go, const std::string& prefix, std::initializer_list<const char*> states) {
    auto* animator = go.AddComponent<engine::Animator>();
    // EXPECT rather than ASSERT: a state that can't be added fails the test and logs its clip
    // name, such as "cannon_idle", while the remaining states are still added.
    for (const char* state : states) EXPECT_TRUE(animator->AddState(state, prefix + state)) << prefix << state;
    return animator;
}

// A trigger box reports overlaps without blocking, as the spike row, bullet and skull need; the
// rock head and cannon pass false to get a solid box.
engine::BoxCollider2D* Box(engine::GameObject& go, glm::vec2 size, bool trigger) {
    auto* box = go.AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

// Without gravity the body keeps the velocity it is given instead of falling, and with frozen
// rotation no contact can turn it. The bullet and the skull rely on this.
engine::Rigidbody2D* MovedByVelocity(engine::GameObject& go) {
    auto* body = go.AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetFreezeRotation(true);
    return body;
}

// Gives the layer's index, as SetLayer takes it. The ray masks below come from LayerMask::GetMask
// instead; the two values are not interchangeable.
int WallLayer() { return engine::LayerMask::NameToLayer("Wall"); }
} // namespace

engine::PrefabPtr HazardTemplates::Fillable() {
    return engine::MakePrefab("Fillable", [](engine::GameObject& go) {
        go.AddComponent<engine::SpriteRenderer>();
        go.AddComponent<FillableTile>();
    });
}

engine::PrefabPtr HazardTemplates::SpikeRow() {
    return engine::MakePrefab("Spike Row", [](engine::GameObject& go) {
        go.AddComponent<engine::SpriteRenderer>();
        States(go, "spike_row_", {"disappear", "action_spike"});
        // On a cell of 1 unit, 0.9 leaves 0.05 free at each side, so the box doesn't reach into
        // the neighbouring cells.
        Box(go, {0.9f, 0.9f}, true);
        go.AddComponent<SpikeTrigger>();
    });
}

engine::PrefabPtr HazardTemplates::Spike() {
    engine::PrefabPtr row = SpikeRow();
    // Captured by value, since the local variable ends when Spike() returns.
    return engine::MakePrefab("Spike", [row](engine::GameObject& go) {
        go.AddComponent<engine::SpriteRenderer>();
        go.AddComponent<SpikeTile>()->m_TriggerPrefab = row;
    });
}

engine::PrefabPtr HazardTemplates::RockHead() {
    return engine::MakePrefab("Rock Head", [](engine::GameObject& go) {
        go.tag = "Big Head";
        // Only the starting layer: the rock head tests expect layer 0 during an attack and "Wall"
        // again after the release.
        go.SetLayer(WallLayer());
        go.AddComponent<engine::SpriteRenderer>();
        States(go, "rock_head_", {"idle", "attack", "back_to_idle"});
        Box(go, {1.0f, 1.0f}, false);
        go.AddComponent<RockHeadTile>();
    });
}

engine::PrefabPtr HazardTemplates::Bullet() {
    return engine::MakePrefab("Cannon Bullet", [](engine::GameObject& go) {
        go.tag = "Cannon Bullet";
        go.AddComponent<engine::SpriteRenderer>();
        MovedByVelocity(go);
        Box(go, {1.0f, 1.0f}, true);
        auto* bullet = go.AddComponent<CannonBullet>();
        bullet->m_WhatIsWallMask = engine::LayerMask(engine::LayerMask::GetMask("Wall"));
        engine::GameObject& explosion = Child(go, "Explosion");
        explosion.AddComponent<engine::SpriteRenderer>();
        bullet->m_ExplosionTrans = &explosion.transform();
        // States returns the animator it adds to the child, so the bullet drives the explosion's
        // animator and not one of its own.
        bullet->m_ExplosionAnimator =
            States(explosion, "cannon_explosion_", {"bullet_waiting_for_explode", "bullet_explode"});
    });
}

engine::PrefabPtr HazardTemplates::Cannon(WorldTileType type) {
    engine::PrefabPtr bullet = Bullet();
    return engine::MakePrefab("Cannon", [type, bullet](engine::GameObject& go) {
        go.tag = "Cannon";
        go.SetLayer(WallLayer());
        go.AddComponent<engine::SpriteRenderer>();
        States(go, "cannon_", {"idle", "fire"});
        Box(go, {1.0f, 1.0f}, false);
        auto* cannon = go.AddComponent<CannonTile>();
        // The kind is fixed in the template, so a map with several cannon kinds needs one template
        // for each.
        cannon->m_Type = type;
        cannon->m_BulletPrefab = bullet;
        // 0.5 along the local y axis is the edge of the 1 x 1 box; as a child, the point turns
        // with the cannon.
        cannon->m_FirePoint = &Child(go, "FirePoint", {0.0f, 0.5f, 0.0f}).transform();
        cannon->m_FillableRenderer = Child(go, "Fillable").AddComponent<engine::SpriteRenderer>();
    });
}

engine::PrefabPtr HazardTemplates::Skull(SkullMovementDirection direction) {
    return engine::MakePrefab("Skull", [direction](engine::GameObject& go) {
        go.AddComponent<engine::SpriteRenderer>();
        auto* tile = go.AddComponent<SkullTile>();
        tile->m_OriginalMovementDirection = direction;
        tile->m_WhatIsWallMask = engine::LayerMask(engine::LayerMask::GetMask("Wall"));

        // The body sits on this child, so the flight moves the skull while the cell and its
        // SkullTile stay in place.
        engine::GameObject& skull = Child(go, "Skull");
        skull.tag = "Skull";
        skull.AddComponent<engine::SpriteRenderer>();
        States(skull, "skull_", {"fly"});
        Box(skull, {0.6f, 0.6f}, true);
        tile->m_SkullRigidbody = MovedByVelocity(skull);
        tile->m_SkullTransform = &skull.transform();

        // A sibling of the skull, not its child, so the flying skull doesn't drag the effect
        // along.
        engine::GameObject& effect = Child(go, "Effect");
        effect.AddComponent<engine::SpriteRenderer>();
        tile->m_SkullEffectTrans = &effect.transform();
        tile->m_SkullEffectAnimator = States(effect, "skull_bounce_", {"effect_idle", "effect_show"});
    });
}

} // namespace hazard_test
