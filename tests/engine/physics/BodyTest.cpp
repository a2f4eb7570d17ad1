// Bodies and transforms: velocity written back, transforms moved by game code, gravity, kinematic moves,
// colliders finding their body, scaling, and shapes changed while touching.
#include "PhysicsFixture.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

#include <cmath>
#include <functional>

namespace physics_test {
namespace {

using engine::Rigidbody2D;

// Runs bodies and colliders in the fixture's headless world: a test changes something, steps, then
// reads transforms, velocities, point queries or contact counts. A step lasts 0.02 s, so the
// expected positions follow from velocity times 0.02 per step. Teleporter brings game code into
// the fixed step: its callback runs in the next FixedUpdate, ahead of that frame's movement, and
// is dropped after one use.
class Teleporter : public engine::Behaviour {
public:
    std::function<void()> once;
    void FixedUpdate() override {
        if (once) once();
        once = nullptr;
    }
};

TEST_F(PhysicsTest, VelocityMovesTheTransformAndATransformSetInFixedUpdateMovesTheBody) {
    Rigidbody2D* rb = Mover("mover", {0, 0}, {5, 0});
    Step(10);
    // 10 steps of 0.02 s at 5 units per second make 1 unit.
    EXPECT_NEAR(rb->transform().position().x, 1.0f, 1e-4f);
    auto* t = rb->gameObject().AddComponent<Teleporter>();
    t->once = [&] { rb->transform().SetPosition({-3, 2, 0}); };
    Step();
    // FixedUpdate puts x at -3, then the same frame's physics step adds 5 * 0.02 = 0.1.
    EXPECT_NEAR(rb->transform().position().x, -3.0f + 0.1f, 1e-4f) << "moved, then stepped from there";
    EXPECT_NEAR(rb->transform().position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(rb->position().x, rb->transform().position().x, 1e-6f);
}

struct GravityCase {
    const char* name;
    glm::vec2 gravity;
    float scale;
    bool falls;
};

class GravityTest : public PhysicsTest, public ::testing::WithParamInterface<GravityCase> {};

TEST_P(GravityTest, BodiesFallOnlyUnderGravity) {
    const GravityCase& c = GetParam();
    // The row without gravity makes no call at all, so it tests the default and not a zero that
    // was just set.
    if (c.gravity != glm::vec2(0.0f)) engine::Physics2D::SetGravity(c.gravity);
    Rigidbody2D* rb = Mover("body", {0, 0}, {0, 0});
    rb->SetGravityScale(c.scale);
    Step(50);
    // 50 steps are one second, in which a fall at 10 units per second squared covers about 5
    // units; -4 leaves room for the way the steps add up. A body that does not fall must not move
    // at all, hence the exact comparison.
    if (c.falls) EXPECT_LT(rb->transform().position().y, -4.0f);
    else EXPECT_EQ(rb->transform().position().y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, GravityTest,
                         ::testing::Values(GravityCase{"NoneByDefault", {0, 0}, 1, false},
                                           GravityCase{"Set", {0, -10}, 1, true},
                                           GravityCase{"ScaledToZero", {0, -10}, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, MovePositionReachesTheTargetInOneStepAndKeepsTheVelocity) {
    Rigidbody2D* rb = Mover("platform", {0, 0}, {0, 0});
    rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    rb->MovePosition({0.5f, -0.25f});
    Step();
    EXPECT_NEAR(rb->transform().position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(rb->transform().position().y, -0.25f, 1e-4f);
    EXPECT_EQ(rb->velocity(), glm::vec2(0.0f));
    // The move is used up by one step. A second one shows that the body does not drift on past the
    // target.
    Step();
    EXPECT_NEAR(rb->transform().position().x, 0.5f, 1e-4f);
}

TEST_F(PhysicsTest, CollidersSitOnTheNearestBodyAndFallBackToOneOfTheirOwn) {
    engine::BoxCollider2D* box = Box("parent", {0, 0});
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    auto* rb = box->gameObject().AddComponent<Rigidbody2D>();
    EXPECT_EQ(box->attachedRigidbody(), rb) << "a body added later takes the collider over";
    engine::GameObject* child = engine::CreateGameObject("child");
    child->transform().SetParent(&box->transform());
    child->transform().SetLocalPosition({2, 0, 0});
    // The child has no body of its own, so the search goes up to the parent and finds the one
    // there.
    auto* childBox = child->AddComponent<engine::BoxCollider2D>();
    EXPECT_EQ(childBox->attachedRigidbody(), rb);

    rb->SetVelocity({0, 10});
    Step(5); // one unit up
    // 5 steps at 10 units per second make one unit. The child's transform and its shape both have
    // to follow, so the old place at (2, 0) must be empty.
    EXPECT_NEAR(child->transform().position().y, 1.0f, 1e-4f);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({2, 1}), childBox);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({2, 0}), nullptr);

    engine::Destroy(rb);
    // The step lets the removal take effect. Both colliders then stay one unit up, where the body
    // had carried them.
    Step();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({0, 1}), box) << "still there, on a static body of its own";
    EXPECT_EQ(engine::Physics2D::OverlapPoint({2, 1}), childBox);
}

TEST_F(PhysicsTest, ShapesAreScaledByTheLossyScale) {
    engine::GameObject* parent = engine::CreateGameObject("parent");
    parent->transform().SetLocalScale({2, 1, 1});
    engine::BoxCollider2D* box = Box("box", {0, 0});
    box->transform().SetParent(&parent->transform(), false);
    box->transform().SetLocalScale({1, 3, 1});
    Step();
    // A box of 1 by 1 gets its width from the parent's 2 and its height from its own 3. The half
    // sizes are 1 and 1.5, so (0.9, 1.4) is just inside.
    engine::Bounds2D b = box->bounds();
    EXPECT_NEAR(b.size.x, 2.0f, 1e-4f);
    EXPECT_NEAR(b.size.y, 3.0f, 1e-4f);
    EXPECT_TRUE(box->OverlapPoint({0.9f, 1.4f}));
}

TEST_F(PhysicsTest, AConcaveOutlineIsCutSoItsNotchStaysFree) {
    auto* poly = engine::CreateGameObject("L")->AddComponent<engine::PolygonCollider2D>();
    poly->SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
    EXPECT_TRUE(poly->OverlapPoint({2.5f, 0.5f}));
    EXPECT_TRUE(poly->OverlapPoint({0.5f, 2.5f}));
    // The point lies on the line from (3, 1) to (1, 3), which a convex hull would draw across the
    // notch.
    EXPECT_FALSE(poly->OverlapPoint({2, 2}));
    std::vector<glm::vec2> round;
    // 16 steps of 0.3927 make a full turn, so the points go round the unit circle. (0.8, 0.8) is
    // about 1.13 from the centre and so outside, though within the bounding square.
    for (int i = 0; i < 16; ++i) round.push_back({std::cos(i * 0.3927f), std::sin(i * 0.3927f)});
    poly->SetPoints(round);
    EXPECT_TRUE(poly->OverlapPoint({0, 0}));
    EXPECT_TRUE(poly->OverlapPoint({0.9f, 0.1f}));
    EXPECT_FALSE(poly->OverlapPoint({0.8f, 0.8f}));
}

TEST_F(PhysicsTest, ChangingAShapeOrTriggerFlagWhileTouchingKeepsTheContact) {
    // A timer wall turns solid and back while the character stands in it: no exit and enter.
    engine::BoxCollider2D* wall = Box("timer wall", {0, 0}, {1, 1}, false);
    // Mover's box is a trigger by default, so the pair reports trigger callbacks whether the wall
    // is solid or not.
    Rigidbody2D* mover = Mover("mover", {0, 0}, {0, 0});
    auto* log = mover->gameObject().AddComponent<ContactLog>();
    Step();
    ASSERT_EQ(log->enters(), 1);
    wall->SetIsTrigger(true);
    Step();
    wall->SetSize({0.9f, 0.9f});
    wall->SetIsTrigger(false);
    Step();
    EXPECT_EQ(log->enters(), 1);
    EXPECT_EQ(log->exits(), 0);
    // A width of 0.9 ends at 0.45, so these two points show that the new size did take effect
    // while the contact was kept.
    EXPECT_TRUE(wall->OverlapPoint({0.44f, 0}));
    EXPECT_FALSE(wall->OverlapPoint({0.46f, 0}));
}

} // namespace
} // namespace physics_test
