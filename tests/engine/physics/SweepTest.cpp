// Sweeps: a fast solid body stops at a thin solid wall however the world came to hold solid colliders.
#include "PhysicsFixture.h"

#include "engine/physics/detail/PhysicsWorld.h"

#include <functional>
#include <ostream>
#include <string>

namespace physics_test {
namespace {

// The world only sweeps while it holds a solid collider, so each case brings the wall to solid another way.
struct SweepCase {
    const char* name;
    std::function<void(PhysicsTest&, engine::BoxCollider2D& wall)> prepare;
    int solid = 1; // solid fixtures once prepared: the wall, and what the case left
};

void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class SweepTest : public PhysicsTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(SweepTest, AFastSolidBodyStopsAtAThinSolidWall) {
    // Triggers elsewhere, as in a world of bullets: they must not turn the sweeps off.
    for (int i = 0; i < 3; ++i) Box("trigger" + std::to_string(i), {-5.0f - 2.0f * i, 3}, {1, 1}, true);
    engine::BoxCollider2D* wall = Box("wall", {1.5f, 0}, {0.1f, 4});
    GetParam().prepare(*this, *wall);
    EXPECT_EQ(world->GetSubsystem<engine::PhysicsWorld>().solidFixtures(), GetParam().solid);
    // 2 units a step (Box2D's most): in one step it would jump from before the wall to beyond it.
    engine::Rigidbody2D* shot = Mover("shot", {0, 0}, {100, 0}, false, {0.2f, 0.2f});
    Step(3);
    EXPECT_LT(shot->transform().position().x, 1.5f) << "the shot went through the wall";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SweepTest,
    ::testing::Values(SweepCase{"SolidFromTheStart", [](PhysicsTest&, engine::BoxCollider2D&) {}},
                      SweepCase{"TurnedSolidFromATrigger",
                                [](PhysicsTest&, engine::BoxCollider2D& wall) {
                                    wall.SetIsTrigger(true);
                                    wall.SetIsTrigger(false);
                                }},
                      SweepCase{"ResizedWhileSolid",
                                [](PhysicsTest& t, engine::BoxCollider2D& wall) {
                                    wall.SetSize({0.1f, 5});
                                    t.Step();
                                }},
                      SweepCase{"AfterAnotherSolidColliderWent",
                                [](PhysicsTest& t, engine::BoxCollider2D&) {
                                    engine::Destroy(&t.Box("crate", {-4, -4})->gameObject());
                                    t.Step();
                                }},
                      SweepCase{"ReEnabled",
                                [](PhysicsTest& t, engine::BoxCollider2D& wall) {
                                    wall.SetEnabled(false);
                                    t.Step();
                                    wall.SetEnabled(true);
                                }},
                      SweepCase{"ACrateLostItsBody",
                                [](PhysicsTest& t, engine::BoxCollider2D&) {
                                    engine::Rigidbody2D* crate = t.Mover("crate", {-4, -4}, {0, 0}, false);
                                    t.Step();
                                    engine::Destroy(crate);
                                    t.Step();
                                },
                                2},
                      SweepCase{"ACrateTurnedTrigger",
                                [](PhysicsTest& t, engine::BoxCollider2D&) {
                                    t.Box("crate", {-4, -4})->SetIsTrigger(true);
                                    t.Step();
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace physics_test
