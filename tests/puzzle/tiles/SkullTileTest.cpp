// Skull tests: flights between walls, bounces that reverse and pause, rock heads by their layer, and contacts.
#include "FrameProbe.h"
#include "HazardFixture.h"

#include "puzzle/tiles/SkullTile.h"

#include "engine/render/Animator.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

namespace hazard_test {
namespace {
using Kelvo::Trezmo::Tiles::SkullTile;

// One bounce as seen after the frame in which it happened.
struct Bounce {
    int frame;             // counted from the frame of Configure
    float x;               // the skull's x then
    glm::vec2 nowFlying;   // the direction it turned to
};

class SkullTileTest : public HazardFixture {
public:
    int FrameSinceConfigure() const { return static_cast<int>(std::lround(SinceConfigure() * 60.0)); }
    // Records every change of the skull's direction over the next `frames` frames.
    std::vector<Bounce> Watch(SkullTile* skull, int frames) {
        std::vector<Bounce> bounces;
        glm::vec2 last = skull->currentDirection();
        FrameProbe::Watch([&] {
            if (skull->currentDirection() == last) return;
            last = skull->currentDirection();
            bounces.push_back({FrameSinceConfigure(), skull->m_SkullTransform->position().x, last});
        });
        Step(frames);
        return bounces;
    }
};

TEST_F(SkullTileTest, ShuttlesBetweenWallsReversingAndPausingHalfASecondAtEach) {
    ASSERT_TRUE(LoadMap({
        "######",
        "#r...#",
        "######",
    }));
    auto* skull = At<SkullTile>(1, 1);
    ASSERT_NE(skull, nullptr);
    EXPECT_EQ(skull->currentDirection(), glm::vec2(1, 0));
    EXPECT_TRUE(skull->canMove());
    const std::vector<Bounce> bounces = Watch(skull, 4 * 60);
    ASSERT_GE(bounces.size(), 3u);
    for (size_t i = 0; i < bounces.size(); ++i) {
        // Turned exactly around, never by 90 degrees; right at the last cell of each end.
        EXPECT_EQ(bounces[i].nowFlying, i % 2 == 0 ? glm::vec2(-1, 0) : glm::vec2(1, 0)) << i;
        const float end = i % 2 == 0 ? Centre(4, 1).x : Centre(1, 1).x;
        EXPECT_NEAR(bounces[i].x, end, 0.13f) << i;
    }
    // 3 cells at 6 units per second, then 0.5 s of rest before each flight back.
    EXPECT_NEAR(bounces[0].frame, 30, 2);
    EXPECT_NEAR(bounces[1].frame - bounces[0].frame, 30 + 30, 3);
    EXPECT_EQ(skull->m_SkullEffectAnimator->currentState(), "effect_show");
}

TEST_F(SkullTileTest, WallHalfAUnitAheadBouncesAtOnceAndWaitsHalfASecond) {
    ASSERT_TRUE(LoadMap({
        "#####",
        "#l..#",
        "#####",
    }));
    auto* skull = At<SkullTile>(1, 1);
    ASSERT_NE(skull, nullptr);
    const float start = skull->m_SkullTransform->position().x;
    Step(2); // the first physics step after Configure
    EXPECT_EQ(skull->currentDirection(), glm::vec2(1, 0));
    EXPECT_FALSE(skull->canMove());
    Step(26);
    EXPECT_FALSE(skull->canMove());
    EXPECT_NEAR(skull->m_SkullTransform->position().x, start, 1e-4f);
    Step(6);
    EXPECT_TRUE(skull->canMove());
    Step(6);
    EXPECT_GT(skull->m_SkullTransform->position().x, start + 0.1f);
}

TEST_F(SkullTileTest, PassesAnAttackingRockHeadAndIsTurnedBackByAResting) {
    // The skull reaches the rock head after 1.33 s, while it attacks; it comes back after 2.1 s, when it rests.
    ASSERT_TRUE(LoadMap({
        "##############",
        "#r........R..#",
        "##############",
    }));
    auto* skull = At<SkullTile>(1, 1);
    ASSERT_NE(skull, nullptr);
    const float rock = Centre(10, 1).x;
    const std::vector<Bounce> bounces = Watch(skull, 3 * 60);
    ASSERT_GE(bounces.size(), 2u);
    EXPECT_NEAR(bounces[0].x, Centre(12, 1).x, 0.13f); // at the far wall, beyond the rock head
    EXPECT_NEAR(bounces[1].x, rock + 1.0f, 0.13f);      // in front of the resting rock head
}

TEST_F(SkullTileTest, PaintingItsCellLeavesTheFlightAlone) {
    ASSERT_TRUE(LoadMap({
        "######",
        "#r...#",
        "######",
    }));
    auto* skull = At<SkullTile>(1, 1);
    ASSERT_NE(skull, nullptr);
    Step(6);
    skull->Fill();
    EXPECT_TRUE(skull->hasFilled());
    const std::vector<Bounce> bounces = Watch(skull, 60);
    ASSERT_EQ(bounces.size(), 1u);
    EXPECT_NEAR(bounces[0].frame, 30, 2);
}

TEST_F(SkullTileTest, SkullKillsTheCharacterItFliesInto) {
    ASSERT_TRUE(LoadMap({
        "######",
        "#r..S#",
        "######",
    }));
    AddCharacter(4, 1);
    Step(60);
    EXPECT_TRUE(Died());
    EXPECT_TRUE(host->LogContains("Player should be died by Skull!"));
}

} // namespace
} // namespace hazard_test
