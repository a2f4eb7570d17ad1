// Ray casts: the wall test of the sliding character against merged walls, layers switched in a step, origins
// inside colliders, triggers, and transforms moved just before the cast.
#include "RoomFixture.h"

#include "engine/base/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"

#include <functional>

namespace physics_test {
namespace {

using engine::Physics2D;

// Checks what the physics queries report: which collider is hit, how far away, with what normal
// and under which layer mask. Most tests build colliders through the fixture, run Step so the
// world holds them, then cast and compare with distances worked out from the geometry. Some cast
// without another step, or from inside FixedUpdate, to prove that a changed position or layer
// counts at once. The parameterized suites share one body between directions and between kinds of
// collider.
struct WallCase {
    const char* name;
    glm::vec2 origin; // centre of a floor cell next to a wall
    glm::vec2 direction;
};

class WallRayTest : public RoomTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallRayTest, FindsTheWallCellAtPointEightAndMissesItAtPointFour) {
    const WallCase& c = GetParam();
    engine::CompositeCollider2D* walls = Room(10);
    Step();
    const int wallMask = engine::LayerMask::GetMask("Wall");

    // The origin is a cell centre, so the wall face is half a cell away: going left from x = 1.5,
    // the border cell ends at x = 1 and the hit is at 0.5. The fraction is relative to the cast
    // length, 0.5 / 0.8 = 0.625.
    engine::RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, 0.8f, wallMask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.get(), walls);
    EXPECT_NEAR(hit.distance, 0.5f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 0.5f / 0.8f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -c.direction.x, 1e-4f);
    EXPECT_NEAR(hit.normal.y, -c.direction.y, 1e-4f);
    EXPECT_NEAR(hit.point.x, c.origin.x + 0.5f * c.direction.x, 1e-4f);
    EXPECT_NEAR(hit.point.y, c.origin.y + 0.5f * c.direction.y, 1e-4f);

    EXPECT_FALSE(Physics2D::Raycast(c.origin, c.direction, 0.4f, wallMask));
    EXPECT_FALSE(Physics2D::Raycast(c.origin, c.direction, 0.8f, engine::LayerMask::GetMask("Default")))
        << "the mask leaves the walls out";
}

INSTANTIATE_TEST_SUITE_P(Directions, WallRayTest,
                         ::testing::Values(WallCase{"Left", {1.5f, 4.5f}, {-1, 0}}, WallCase{"Down", {4.5f, 1.5f}, {0, -1}},
                                           WallCase{"Right", {8.5f, 4.5f}, {1, 0}}, WallCase{"Up", {4.5f, 8.5f}, {0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs a probe inside the fixed step, as the character's wall test does.
class InStep : public engine::Behaviour {
public:
    std::function<void()> probe;
    void FixedUpdate() override {
        if (probe) probe();
        // Cleared after one run, so a probe that captures a test's locals by reference is not
        // called again in later steps.
        probe = nullptr;
    }
};

TEST_F(PhysicsTest, ARayInTheSameStepSeesTheLayerAnObjectWasJustMovedTo) {
    engine::BoxCollider2D* block = Box("rock head", {3.5f, 0.5f});
    auto* step = engine::CreateGameObject("probe")->AddComponent<InStep>();
    const int wallMask = engine::LayerMask::GetMask("Wall");
    std::vector<bool> seen;
    auto cast = [&] { seen.push_back(static_cast<bool>(Physics2D::Raycast({2.5f, 0.5f}, {1, 0}, 0.8f, wallMask))); };
    Step();
    step->probe = [&] {
        cast();
        block->gameObject().SetLayer(kWall);
        cast();
        block->gameObject().SetLayer(0);
        cast();
    };
    Step();
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

// Values are built when the suite is registered, before a fixture or world exists, so a case holds
// a function that creates its collider once the test runs.
struct InsideCase {
    const char* name;
    std::function<engine::Collider2D*(PhysicsTest&)> make; // a collider around (0.2, 0.1)
};

class InsideTest : public RoomTest, public ::testing::WithParamInterface<InsideCase> {};

TEST_P(InsideTest, AColliderHoldingTheOriginIsHitAtDistanceZero) {
    engine::Collider2D* target = GetParam().make(*this);
    Step();
    glm::vec2 origin{0.2f, 0.1f};
    // The direction has length 2, yet the expected normal is (0, -1): the direction reversed and
    // brought to unit length. A ray that starts inside has no entry surface to take a normal from.
    engine::RaycastHit2D hit = Physics2D::Raycast(origin, {0, 2}, 0.8f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.get(), target);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.fraction, 0.0f);
    EXPECT_EQ(hit.point, origin);
    EXPECT_EQ(hit.normal, glm::vec2(0, -1));
}

INSTANTIATE_TEST_SUITE_P(
    Colliders, InsideTest,
    ::testing::Values(InsideCase{"SolidBox", [](PhysicsTest& t) { return t.Box("b", {0, 0}, {2, 2}); }},
                      InsideCase{"TriggerBox", [](PhysicsTest& t) { return t.Box("b", {0, 0}, {2, 2}, true); }},
                      InsideCase{"Circle",
                                 [](PhysicsTest&) {
                                     // Stays at (0, 0) with its default radius, which has to
                                     // exceed about 0.224, the distance from there to (0.2, 0.1).
                                     return engine::CreateGameObject("c")->AddComponent<engine::CircleCollider2D>();
                                 }},
                      InsideCase{"MergedWallCell",
                                 [](PhysicsTest& t) {
                                     // The downcast holds only because InsideTest derives from
                                     // RoomTest; with a plain PhysicsTest it would be undefined
                                     // behaviour.
                                     return static_cast<RoomTest&>(t).Map(1, 1, [](int, int) { return true; });
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, TheNearestColliderIsHitTriggersIncluded) {
    Box("far solid", {4, 0});
    engine::BoxCollider2D* near = Box("near trigger", {2, 0}, {1, 1}, true);
    Step();
    engine::RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.get(), near);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
}

TEST_F(PhysicsTest, ATransformMovedByGameCodeIsSeenBeforeTheNextStep) {
    engine::BoxCollider2D* box = Box("moved", {5, 0});
    Step();
    // No Step follows: the near face must already be at 1.5, not at 4.5 where the last step left
    // it.
    box->transform().SetPosition({2, 0, 0});
    engine::RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);

    auto* rb = box->gameObject().AddComponent<engine::Rigidbody2D>();
    rb->SetPosition({3, 0});
    hit = Physics2D::Raycast({0, 0}, {1, 0}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f) << "a body set directly moves its fixtures at once";
}

TEST_F(PhysicsTest, ARayWithoutDirectionHitsNothingAndSaysWhy) {
    // Covers the ray's origin, so the miss comes from the zero direction and not from an empty
    // place.
    Box("b", {0, 0});
    engine::Log::ClearCaptured();
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 1.0f));
    EXPECT_TRUE(engine::Log::Contains("Raycast needs a direction", engine::LogLevel::Error));
}

TEST_F(PhysicsTest, AnObjectOnALayerThatCannotExistCollidesAsDefaultAndSaysSo) {
    engine::Log::ClearCaptured();
    engine::BoxCollider2D* box = Box("odd", {1, 0}, {1, 1}, false, 40);
    EXPECT_TRUE(engine::Log::Contains("layer 40, which does not exist", engine::LogLevel::Error));
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 1.0f, engine::LayerMask::GetMask("Default")).collider.get(), box);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.0f, engine::LayerMask::GetMask("Wall")));
}

TEST_F(RoomTest, OverlapQueriesFindWallsAndNotFloor) {
    engine::CompositeCollider2D* walls = Room(10);
    Step();
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 3.5f}), walls);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 3.5f}), nullptr);
    // 0.9 wide around x = 1.5 reaches from 1.05 to 1.95 and stays clear of the wall ending at x =
    // 1; 1.5 wide starts at 0.75 and cuts into it.
    EXPECT_EQ(Physics2D::OverlapBox({1.5f, 3.5f}, {0.9f, 0.9f}, 0.0f), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({1.5f, 3.5f}, {1.5f, 0.5f}, 0.0f), walls);
    EXPECT_EQ(Physics2D::OverlapBox({1.5f, 3.5f}, {1.5f, 0.5f}, 0.0f, engine::LayerMask::GetMask("Default")), nullptr);
}

} // namespace
} // namespace physics_test
