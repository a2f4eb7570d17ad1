// Cannon tests: the firing rhythm, the line of fire, the explosion at the first wall, and what stops a bullet.
#include "FrameProbe.h"
#include "HazardFixture.h"

#include "puzzle/tiles/CannonBullet.h"
#include "puzzle/tiles/CannonTile.h"
#include "puzzle/tiles/FillableTile.h"

#include "engine/object/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace hazard_test {
namespace {
using Kelvo::Trezmo::Player::PlayerMovementType;
using Kelvo::Trezmo::Tiles::CannonBullet;
using Kelvo::Trezmo::Tiles::CannonTile;
using Kelvo::Trezmo::Tiles::FillableTile;

class CannonTileTest : public HazardFixture {
public:
    // Frame of the current frame, counted from the frame in which the loader configured the cells.
    int FrameSinceConfigure() const { return static_cast<int>(std::lround(SinceConfigure() * 60.0)); }
    // Steps until the bullet has left and stopped again; false when it does not within `limit` frames.
    bool UntilShotEnds(CannonBullet* bullet, int limit = 120) {
        bool flew = false;
        for (int i = 0; i < limit; ++i) {
            Step();
            flew = flew || bullet->canMove();
            if (flew && !bullet->canMove()) return true;
        }
        return false;
    }
    static glm::vec2 Explosion(CannonBullet* bullet) { return glm::vec2(bullet->m_ExplosionTrans->position()); }
    static std::string ExplosionState(CannonBullet* bullet) {
        return bullet->m_ExplosionAnimator->currentState();
    }
};

TEST_F(CannonTileTest, FirstShotLeavesOnePointZeroFiveSecondsAfterConfigureThenEveryOnePointZeroFive) {
    ASSERT_TRUE(LoadMap({
        "#######",
        "#>....#",
        "#######",
    }));
    auto* cannon = At<CannonTile>(1, 1);
    ASSERT_NE(cannon, nullptr);
    CannonBullet* bullet = cannon->bullet();
    ASSERT_NE(bullet, nullptr);
    auto* animator = cannon->GetComponent<engine::Animator>();
    std::vector<int> shots, fires;
    bool wasFlying = bullet->canMove();
    EXPECT_EQ(animator->currentState(), "idle");
    FrameProbe::Watch([&] {
        if (bullet->canMove() && !wasFlying) shots.push_back(FrameSinceConfigure());
        // Animators advance after this phase, so a state played in this frame is still at its start.
        if (animator->currentState() == "fire" && animator->time() == 0.0f) fires.push_back(FrameSinceConfigure());
        wasFlying = bullet->canMove();
    });
    EXPECT_FALSE(wasFlying);
    Step(200);
    EXPECT_EQ(fires, (std::vector<int>{60, 123, 186}));
    EXPECT_EQ(shots, (std::vector<int>{63, 126, 189}));
}

struct LineOfFire {
    std::string name;
    char symbol;       // the cannon's map character
    int column, row;   // its cell in the room below
    glm::vec2 along;   // its line of fire
    float toFace;      // distance from its centre to the wall face ahead
};

class CannonLineOfFireTest : public CannonTileTest, public ::testing::WithParamInterface<LineOfFire> {};

TEST_P(CannonLineOfFireTest, BulletFliesAlongTheLineAndExplodesOnTheFirstWallFace) {
    const LineOfFire& p = GetParam();
    std::vector<std::string> room = {
        "#######",
        "#.....#",
        "#.....#",
        "#.....#",
        "#.....#",
        "#.....#",
        "#######",
    };
    room[p.row][p.column] = p.symbol;
    ASSERT_TRUE(LoadMap(room));
    auto* cannon = At<CannonTile>(p.column, p.row);
    ASSERT_NE(cannon, nullptr);
    EXPECT_LT(glm::distance(glm::vec2(cannon->transform().up()), p.along), 1e-5f);
    CannonBullet* bullet = cannon->bullet();
    ASSERT_TRUE(UntilShotEnds(bullet));
    EXPECT_LT(glm::distance(bullet->firedDirection(), p.along), 1e-5f);
    EXPECT_LT(glm::distance(Explosion(bullet), Centre(p.column, p.row) + p.along * p.toFace), 1e-3f);
    EXPECT_EQ(ExplosionState(bullet), "bullet_explode");
    EXPECT_FALSE(bullet->GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_FALSE(bullet->GetComponent<engine::BoxCollider2D>()->enabled());
}

INSTANTIATE_TEST_SUITE_P(Cannons, CannonLineOfFireTest,
                         ::testing::Values(LineOfFire{"Right", '>', 2, 3, {1, 0}, 3.5f},
                                           LineOfFire{"Left", '<', 5, 2, {-1, 0}, 4.5f},
                                           LineOfFire{"Up", '^', 3, 2, {0, 1}, 1.5f},
                                           LineOfFire{"Down", 'v', 1, 1, {0, -1}, 4.5f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CannonTileTest, NextShotStartsAgainFromTheMuzzleWithTheExplosionWaiting) {
    ASSERT_TRUE(LoadMap({
        "######",
        "#>...#",
        "######",
    }));
    CannonBullet* bullet = At<CannonTile>(1, 1)->bullet();
    EXPECT_EQ(bullet->transform().localPosition(), glm::vec3(0.0f, 0.5f, 0.0f)); // the fire point's
    ASSERT_TRUE(UntilShotEnds(bullet));
    while (!bullet->canMove()) Step();
    EXPECT_EQ(ExplosionState(bullet), "bullet_waiting_for_explode");
    EXPECT_EQ(bullet->m_ExplosionTrans->localPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(bullet->GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_TRUE(bullet->GetComponent<engine::BoxCollider2D>()->enabled());
}

TEST_F(CannonTileTest, BulletPassesOtherCannonsAndTheExplosionMarksTheWallBehindThem) {
    ASSERT_TRUE(LoadMap({
        "########",
        "#>.^...#",
        "########",
    }));
    CannonBullet* bullet = At<CannonTile>(1, 1)->bullet();
    ASSERT_TRUE(UntilShotEnds(bullet));
    EXPECT_GT(bullet->transform().position().x, Centre(3, 1).x); // flew over the second cannon
    EXPECT_LT(glm::distance(Explosion(bullet), Centre(6, 1) + glm::vec2(0.5f, 0.0f)), 1e-3f);
}

TEST_F(CannonTileTest, AttackingRockHeadLetsTheBulletThroughAndARestingOneStopsIt) {
    ASSERT_TRUE(LoadMap({
        "#########",
        "#>..R...#",
        "#########",
    }));
    CannonBullet* bullet = At<CannonTile>(1, 1)->bullet();
    ASSERT_TRUE(UntilShotEnds(bullet)); // leaves at 1.05 s, the rock head attacks from 1 s to 2 s
    EXPECT_LT(glm::distance(Explosion(bullet), Centre(7, 1) + glm::vec2(0.5f, 0.0f)), 1e-3f);
    ASSERT_TRUE(UntilShotEnds(bullet)); // leaves at 2.1 s, as the rock head is back on "Wall"
    EXPECT_LT(glm::distance(Explosion(bullet), Centre(4, 1) - glm::vec2(0.5f, 0.0f)), 1e-3f);
}

TEST_F(CannonTileTest, NoWallWithinTwentyUnitsStopsTheBulletWithoutAnExplosion) {
    // A bullet can only meet such a wall off its line of fire: a small block the 0.8-unit-wide bullet brushes
    // in a corridor whose end is 22.5 units from the cannon, beyond the explosion ray.
    ASSERT_TRUE(LoadMap({
        std::string(25, '#'),
        "#>" + std::string(22, '.') + "#",
        std::string(25, '#'),
    }));
    engine::GameObject* block = engine::CreateGameObject("Block");
    block->SetLayer(engine::LayerMask::NameToLayer("Wall"));
    block->transform().SetPosition(glm::vec3(Centre(6, 1) + glm::vec2(0.0f, 0.35f), 0.0f));
    block->AddComponent<engine::BoxCollider2D>()->SetSize({0.2f, 0.2f});
    CannonBullet* bullet = At<CannonTile>(1, 1)->bullet();
    ASSERT_TRUE(UntilShotEnds(bullet));
    EXPECT_NEAR(bullet->transform().position().x, Centre(6, 1).x, 0.6f);
    EXPECT_EQ(ExplosionState(bullet), "bullet_waiting_for_explode");
    EXPECT_EQ(bullet->m_ExplosionTrans->localPosition(), glm::vec3(0.0f));
}

TEST_F(CannonTileTest, BulletKillsTheCharacterAndFliesOnToTheWall) {
    ASSERT_TRUE(LoadMap({
        "#######",
        "#>..S.#",
        "#######",
    }));
    AddCharacter(4, 1);
    CannonBullet* bullet = At<CannonTile>(1, 1)->bullet();
    ASSERT_TRUE(UntilShotEnds(bullet));
    EXPECT_TRUE(Died());
    EXPECT_TRUE(host->LogContains("Player should be died by Cannon Bullet!"));
    EXPECT_LT(glm::distance(Explosion(bullet), Centre(5, 1) + glm::vec2(0.5f, 0.0f)), 1e-3f);
}

TEST_F(CannonTileTest, PaintingANeighbourHidesTheFillableRendererOnce) {
    ASSERT_TRUE(LoadMap({
        "#####",
        "#.>.#",
        "#...#",
        "#####",
    }));
    auto* cannon = At<CannonTile>(2, 1);
    auto* fillable = cannon->m_FillableRenderer.get();
    ASSERT_NE(fillable, nullptr);
    EXPECT_TRUE(fillable->enabled());
    At<FillableTile>(1, 2)->Fill(); // diagonal: not a neighbour
    EXPECT_TRUE(fillable->enabled());
    At<FillableTile>(2, 2)->Fill();
    EXPECT_FALSE(fillable->enabled());
    At<FillableTile>(3, 1)->Fill();
    EXPECT_FALSE(fillable->enabled());
}

} // namespace
} // namespace hazard_test
