// Trigger contacts: once per crossing on both objects, after the step's write-back, and safe when colliders go.
#include "PhysicsFixture.h"

#include "engine/object/Ref.h"
#include "engine/physics/CompositeCollider2D.h"
#include "engine/physics/Physics2D.h"

#include <cmath>
#include <functional>

namespace physics_test {
namespace {

using engine::Rigidbody2D;

// Checks when trigger contacts start and end, and which objects hear of it. A typical test places
// a target and a mover with a velocity, adds a ContactLog to one or both, runs a number of fixed
// steps and reads the logged entries. Further tests end a contact some other way: by switching a
// collider or body off, by destroying objects from inside a callback, by ignoring a layer pair or
// by tearing down the world.
struct CrossingCase {
    const char* name;
    bool moverTrigger;
    bool targetTrigger;
    bool contacts; // a trigger on either side makes it a trigger contact
};

class CrossingTest : public PhysicsTest, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(CrossingTest, EntersAndExitsOncePerCrossingOnBothObjects) {
    const CrossingCase& c = GetParam();
    engine::BoxCollider2D* target = Box("target", {3, 0}, {1, 1}, c.targetTrigger);
    auto* targetLog = target->gameObject().AddComponent<ContactLog>();
    Rigidbody2D* mover = Mover("mover", {0, 0}, {10, 0}, c.moverTrigger);
    auto* moverLog = mover->gameObject().AddComponent<ContactLog>();

    Step(40); // 0.2 units a step: the mover passes the box completely

    if (!c.contacts) {
        EXPECT_TRUE(moverLog->entries.empty());
        EXPECT_TRUE(targetLog->entries.empty());
        EXPECT_LT(mover->transform().position().x, 3.0f) << "two solids block each other";
        return;
    }
    // Asserted rather than expected, because entries[0] and entries[1] are read below.
    ASSERT_EQ(moverLog->enters(), 1);
    ASSERT_EQ(moverLog->exits(), 1);
    EXPECT_EQ(targetLog->enters(), 1);
    EXPECT_EQ(targetLog->exits(), 1);
    EXPECT_TRUE(moverLog->entries[0].enter);
    EXPECT_EQ(moverLog->entries[0].other, "target");
    EXPECT_EQ(targetLog->entries[0].other, "mover");
    // Delivered inside the fixed step, after the body was written back: the transform overlaps at the enter.
    EXPECT_TRUE(moverLog->entries[0].inFixedStep);
    EXPECT_EQ(glm::vec2(moverLog->entries[0].position), moverLog->entries[0].bodyPosition);
    // In steps of 0.2 the mover is 1.0 from the target's centre at x = 2.0 and 0.8 at x = 2.2, so
    // this bound lets the enter come no earlier than 2.2. On the way out, the next bound rejects
    // an exit at 3.8, still 0.8 away, and accepts one at 4.0.
    EXPECT_LT(std::fabs(moverLog->entries[0].position.x - 3.0f), 0.93f);
    EXPECT_GT(std::fabs(moverLog->entries[1].position.x - 3.0f), 0.87f);
    EXPECT_NEAR(mover->transform().position().x, 8.0f, 1e-3f) << "a trigger does not stop the mover";
}

INSTANTIATE_TEST_SUITE_P(Pairs, CrossingTest,
                         ::testing::Values(CrossingCase{"TriggerMover", true, false, true},
                                           CrossingCase{"TriggerTarget", false, true, true},
                                           CrossingCase{"BothTriggers", true, true, true},
                                           CrossingCase{"TwoSolids", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, GoingBackAndForthEntersEachTime) {
    Box("target", {3, 0}, {1, 1}, true);
    Rigidbody2D* mover = Mover("mover", {0, 0}, {10, 0});
    auto* log = mover->gameObject().AddComponent<ContactLog>();
    Step(40);
    // The first 40 steps left the mover at x = 8; the way back crosses the target again, which
    // gives enter, exit, enter, exit in the log.
    mover->SetVelocity({-10, 0});
    Step(40);
    ASSERT_EQ(log->entries.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(log->entries[i].enter, i % 2 == 0) << i;
}

TEST_F(PhysicsTest, AMergedColliderOfManyRectanglesIsEnteredOnce) {
    // Row 0 is one long run; row 1 holds single cells, so the mover touches several rectangles in turn.
    engine::GameObject* walls = engine::CreateGameObject("walls");
    auto* composite = walls->AddComponent<engine::CompositeCollider2D>();
    composite->SetIsTrigger(true);
    // No body was added by hand: GetComponent relies on the composite having brought one, so this
    // has to come after AddComponent.
    walls->GetComponent<Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    // Row 0 merges into one rectangle of six cells and the cells at x = 1, 3 and 5 in row 1 stay
    // separate, hence four shapes.
    composite->SetCells({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {1, 1}, {3, 1}, {5, 1}});
    ASSERT_EQ(composite->shapeCount(), 4);
    Rigidbody2D* mover = Mover("mover", {-3, 0.9f}, {10, 0}, false);
    auto* log = mover->gameObject().AddComponent<ContactLog>();
    // 70 steps of 0.2 take the mover from -3 to 11, well past the last cell, so the exit has
    // happened too.
    Step(70);
    EXPECT_EQ(log->enters(), 1);
    EXPECT_EQ(log->exits(), 1);
}

// The mover rests inside a trigger; then something takes one side away.
struct LeaveCase {
    const char* name;
    std::function<void(engine::BoxCollider2D& target, Rigidbody2D& mover)> act;
    bool needsFrame;        // destruction waits for the end of the frame
    int targetExits;        // an object switched off or destroyed hears nothing more
};

class LeaveTest : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, TakingAColliderAwayWhileTouchingDeliversTheExit) {
    const LeaveCase& c = GetParam();
    engine::BoxCollider2D* target = Box("target", {0, 0}, {1, 1}, true);
    auto* targetLog = target->gameObject().AddComponent<ContactLog>();
    Rigidbody2D* mover = Mover("mover", {0, 0}, {0, 0});
    auto* moverLog = mover->gameObject().AddComponent<ContactLog>();
    Step();
    ASSERT_EQ(moverLog->enters(), 1);

    c.act(*target, *mover);
    if (c.needsFrame) Step();
    // Where no frame was needed, the exit must have been delivered within act itself.
    EXPECT_EQ(moverLog->exits(), 1);
    // targetLog is a raw pointer that dangles once a frame has destroyed its object, so the
    // target's count is only compared when no frame ran.
    if (!c.needsFrame) {
        EXPECT_EQ(targetLog->exits(), c.targetExits);
    }
    Step(3);
    EXPECT_EQ(moverLog->enters(), 1) << "nothing touches any more";
    EXPECT_EQ(moverLog->exits(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveTest,
    ::testing::Values(
        LeaveCase{"ColliderDisabled", [](auto& t, auto&) { t.SetEnabled(false); }, false, 1},
        LeaveCase{"ObjectDeactivated", [](auto& t, auto&) { t.gameObject().SetActive(false); }, false, 0},
        LeaveCase{"ObjectDestroyed", [](auto& t, auto&) { engine::Destroy(&t.gameObject()); }, true, 0},
        LeaveCase{"BodyNotSimulated", [](auto&, auto& m) { m.SetSimulated(false); }, false, 1},
        LeaveCase{"LayersIgnored",
                  [](auto& t, auto&) {
                      // Puts the two on different layers first, as the rule below ignores only the
                      // pair of layer 0 and kWall.
                      t.gameObject().SetLayer(PhysicsTest::kWall);
                      engine::Physics2D::IgnoreLayerCollision(0, PhysicsTest::kWall);
                  },
                  true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Destroys whatever it touches, and keeps only Refs to it.
class Destroyer : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Collider2D>> touched;
    int enters = 0, exits = 0;
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        ++enters;
        // A Ref turns false once its object is gone, where a plain pointer would dangle; the test
        // reads these after the destruction.
        touched.emplace_back(&other);
        // The object lives on until the end of the frame, so the second box can still report its
        // enter in this step.
        engine::Destroy(&other.gameObject());
    }
    void OnTriggerExit2D(engine::Collider2D&) override { ++exits; }
};

TEST_F(PhysicsTest, ObjectsDestroyedInAContactCallbackGetNoCallbacksAfterwards) {
    Box("a", {0, 0}, {1, 1}, true);
    Box("b", {0.2f, 0}, {1, 1}, true);
    Rigidbody2D* mover = Mover("mover", {0, 0}, {1, 0});
    auto* d = mover->gameObject().AddComponent<Destroyer>();
    Step();
    EXPECT_EQ(d->enters, 2);
    EXPECT_EQ(d->exits, 2) << "both went at the end of the frame while touching";
    for (const auto& r : d->touched) EXPECT_FALSE(r);
    Step(5);
    EXPECT_EQ(d->enters, 2);
    EXPECT_EQ(d->exits, 2);
}

// Kept outside the components, since they are gone by the time the count is read.
int g_exitsAfterTeardown = 0;
class TeardownLog : public engine::Behaviour {
public:
    void OnTriggerExit2D(engine::Collider2D&) override { ++g_exitsAfterTeardown; }
};

TEST_F(PhysicsTest, AWorldTornDownWhileTouchingCallsNobody) {
    Box("target", {0, 0}, {1, 1}, true)->gameObject().AddComponent<TeardownLog>();
    Mover("mover", {0, 0}, {0, 0})->gameObject().AddComponent<TeardownLog>();
    Step();
    g_exitsAfterTeardown = 0;
    world.reset();
    EXPECT_EQ(g_exitsAfterTeardown, 0);
}

TEST_F(PhysicsTest, IgnoredLayersMakeNoContactUntilCollidingAgain) {
    engine::Physics2D::IgnoreLayerCollision(0, kWall);
    // Asked with the layers swapped: the rule holds in both directions.
    EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(kWall, 0));
    Box("target", {3, 0}, {1, 1}, true, kWall);
    Rigidbody2D* mover = Mover("mover", {0, 0}, {10, 0});
    auto* log = mover->gameObject().AddComponent<ContactLog>();
    Step(40);
    EXPECT_TRUE(log->entries.empty());
    // The third argument lifts the rule. The mover, by now at x = 8, goes back through the target.
    engine::Physics2D::IgnoreLayerCollision(0, kWall, false);
    mover->SetVelocity({-10, 0});
    Step(40);
    EXPECT_EQ(log->enters(), 1);
    EXPECT_EQ(log->exits(), 1);
}

} // namespace
} // namespace physics_test
