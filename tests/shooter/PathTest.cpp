// The enemies' path: the spline and its ghost points, closed paths, timing, rotation, and refused paths.
#include "ShooterWorld.h"

#include "shooter/FollowThePath.h"
#include "shooter/Wave.h"

#include "engine/object/Objects.h"
#include "engine/time/Time.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>

using namespace shooter_test;

namespace {

// Checks the spline that enemies fly along, first as plain point arithmetic through CreatePoints
// and Interpolate, then on live enemies stepped by the host. CreatePoints adds a ghost point at
// each end, and Interpolate takes that extended list with a position from 0 to 1 along the path.
// The live tests cover timing, rotation, refused paths and how a wave releases its enemies.
std::vector<glm::vec3> V3(std::vector<glm::vec2> points) {
    std::vector<glm::vec3> out;
    for (glm::vec2 p : points) out.emplace_back(p, 0.0f);
    return out;
}

// Seconds a wave's single enemy stays alive on the path at that speed.
double LifeOnPath(std::vector<glm::vec2> path, float speed) {
    ShooterWorld world;
    engine::Instantiate(ShooterWorld::WaveTemplate(ShooterWorld::EnemyTemplate({}), std::move(path), 1, speed));
    world.host().Step(1);
    // The clock starts after the step that brings the enemy in. The loop below gives up at 30 s,
    // so an enemy that never leaves gives a wrong time instead of a hang.
    const double start = engine::Time::time();
    while (engine::FindObjectOfType<Enemy>() && engine::Time::time() - start < 30.0) world.host().Step(1);
    return engine::Time::time() - start;
}

} // namespace

TEST(Path, TwoPointsAreAStraightSegmentRunAtEvenSpeed) {
    const auto q = FollowThePath::CreatePoints(V3({{0, 10}, {0, -10}}));
    ASSERT_EQ(q.size(), 4u);
    // A ghost point mirrors the neighbour through the end: 10 + (10 - -10) = 30, and -30 at the
    // other end.
    EXPECT_EQ(q[0], glm::vec3(0, 30, 0));
    EXPECT_EQ(q[3], glm::vec3(0, -30, 0));
    // The four points lie 20 apart on one line, so the curve is straight and even: t = 0.25 gives
    // y = 5.
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        const glm::vec3 p = FollowThePath::Interpolate(q, t);
        EXPECT_NEAR(p.x, 0.0f, 1e-5f);
        EXPECT_NEAR(p.y, 10.0f - 20.0f * t, 1e-4f) << t;
    }
}

TEST(Path, AClosedPathRunsSmoothlyThroughItsStart) {
    const std::vector<glm::vec2> ring = {{0, 3}, {3, 0}, {0, -3}, {-3, 0}, {0, 3}};
    const auto q = FollowThePath::CreatePoints(V3(ring));
    // The first and last points are equal, which marks the path as closed; five points and two
    // ghosts make seven.
    ASSERT_EQ(q.size(), 7u);
    EXPECT_EQ(q[0], glm::vec3(-3, 0, 0)); // the point before the end
    EXPECT_EQ(q[6], glm::vec3(3, 0, 0));  // the point after the start
    // Tiny steps at both ends stand in for the directions of the curve there.
    const float e = 1e-3f;
    const glm::vec3 leaving = FollowThePath::Interpolate(q, e) - FollowThePath::Interpolate(q, 0.0f);
    const glm::vec3 arriving = FollowThePath::Interpolate(q, 1.0f) - FollowThePath::Interpolate(q, 1.0f - e);
    EXPECT_GT(glm::dot(glm::normalize(leaving), glm::normalize(arriving)), 0.999f);
    // An open path of the same points would leave along its ghost point instead: a kink.
    const auto open = FollowThePath::CreatePoints(V3({{0, 3}, {3, 0}, {0, -3}, {-3, 0}, {0, 3.001f}}));
    // An end at 3.001 no longer equals the start, so the ghost is the mirrored (-3, 6). The curve
    // then leaves along (3, 0) - (-3, 6) = (6, -6), diagonally, where the ring leaves along x.
    const glm::vec3 kinked = FollowThePath::Interpolate(open, e) - FollowThePath::Interpolate(open, 0.0f);
    EXPECT_LT(glm::dot(glm::normalize(kinked), glm::normalize(arriving)), 0.9f); // 45 degrees off
}

TEST(Path, SpeedTwentyTakesFiveSecondsWhateverTheLength) {
    // The lengths are 1 and about 134 units, yet both take 5 s: speed is per cent of the path per
    // second, and 100 / 20 = 5.
    for (const auto& path : {std::vector<glm::vec2>{{0, 1}, {0, 0}}, std::vector<glm::vec2>{{-30, 30}, {30, 0}, {-30, -30}}}) {
        const double life = LifeOnPath(path, 20.0f);
        EXPECT_GE(life, 5.0 - 1e-6);
        // Allows two frames of 1/60 s for the end to be noticed and the enemy removed.
        EXPECT_LE(life, 5.0 + 2.0 / 60.0);
    }
}

TEST(Path, RotationFollowsThePathOnlyWhenAsked) {
    for (bool byPath : {false, true}) {
        SCOPED_TRACE(byPath);
        ShooterWorld world;
        engine::GameObject* go = engine::Instantiate(ShooterWorld::EnemyTemplate({}));
        // Starts from a turned position, so the case without path rotation also shows that the
        // angle is set back to 0.
        go->transform().SetRotation(33.0f);
        engine::GameObject* a = engine::CreateGameObject("A");
        engine::GameObject* b = engine::CreateGameObject("B");
        engine::GameObject* c = engine::CreateGameObject("C");
        a->transform().SetPosition({-4, 6, 0});
        b->transform().SetPosition({4, 0, 0});
        c->transform().SetPosition({-4, -6, 0});
        auto* follow = go->GetComponent<FollowThePath>();
        follow->path = {&a->transform(), &b->transform(), &c->transform()};
        follow->speed = 25.0f;
        follow->rotationByPath = byPath;
        follow->SetPath();
        // Speed 25 needs 4 s, or 240 frames, so 200 frames end before the path does.
        for (int f = 0; f < 200 && go->activeInHierarchy(); ++f) {
            const glm::vec3 before = go->transform().position();
            world.host().Step(1);
            // The step may have removed the enemy, so this comes before go is used again.
            if (!engine::FindObjectOfType<Enemy>()) break;
            const glm::vec3 moved = go->transform().position() - before;
            if (!byPath) {
                ASSERT_EQ(go->transform().rotation(), 0.0f);
            } else if (glm::length(moved) > 1e-3f) {
                // The local down axis (the nose) points along the motion.
                const glm::vec3 down = -go->transform().up();
                // 0.95 allows about 18 degrees, because the motion between two frames is a chord
                // while the nose follows the curve.
                ASSERT_GT(glm::dot(glm::normalize(moved), down), 0.95f);
            }
        }
    }
}

TEST(Path, APathOfFewerThanTwoPointsIsRefusedAndTheLevelGoesOn) {
    ShooterWorld world;
    EXPECT_TRUE(FollowThePath::CreatePoints(V3({{1, 1}})).empty());
    // An empty point list gives the origin instead of reading points that are not there.
    EXPECT_EQ(FollowThePath::Interpolate({}, 0.5f), glm::vec3(0.0f));
    engine::GameObject* wave =
        engine::Instantiate(ShooterWorld::WaveTemplate(ShooterWorld::EnemyTemplate({}), {{0, 5}}, 3));
    // The reference turns false once the wave is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> ref(wave);
    world.host().Step(3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine::FindObjectOfType<Enemy>(), nullptr);
    EXPECT_TRUE(world.host().LogContains("a path needs at least two points"));
    // An enemy told to follow one point stays put and says why.
    engine::GameObject* go = engine::Instantiate(ShooterWorld::EnemyTemplate({}));
    auto* follow = go->GetComponent<FollowThePath>();
    follow->path = {&go->transform()};
    follow->SetPath();
    // The refusal leaves movement switched off, so later steps do not use the path.
    EXPECT_FALSE(follow->movingIsActive);
    EXPECT_TRUE(world.host().LogContains("needs a path of at least two points"));
}

TEST(Path, AWaveSpawnsItsEnemiesOneAfterAnotherAndGoes) {
    ShooterWorld world;
    engine::GameObject* wave =
        engine::Instantiate(ShooterWorld::WaveTemplate(ShooterWorld::EnemyTemplate({}), {{0, 9}, {0, -9}}, 4, 5.0f));
    engine::Ref<Wave> ref(wave->GetComponent<Wave>());
    world.host().Step(1);
    // The first enemy comes with the wave's first step, the other three within the next 0.35 s.
    EXPECT_EQ(ref->spawned(), 1);
    world.host().StepSeconds(0.35);
    EXPECT_EQ(ref->spawned(), 4);
    world.host().StepSeconds(0.2);
    EXPECT_FALSE(ref);
    // The enemies outlive their wave: at speed 5 the path takes 20 s, so all four are still
    // flying.
    EXPECT_EQ(engine::FindObjectsOfType<Enemy>().size(), 4u);
}
