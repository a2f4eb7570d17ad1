// Timer walls: passable while the character crosses, a wall once it has left, passable again 2 s later.
#include "tests/puzzle/level/LevelFixture.h"

#include "puzzle/tiles/TimerWallTile.h"

#include "engine/physics/LayerMask.h"
#include "engine/render/Animator.h"

namespace level_test {
namespace {
using namespace Kelvo::Trezmo::Tiles;
using Kelvo::Trezmo::Player::PlayerMovementType;

// level_6_0:  #######
//             #S.T..#   the timer wall in column 3
//             #######
TEST_F(LevelFixture, TimerWallClosesBehindTheCharacterAndReopensTwoSecondsLater) {
    StorePosition(6, 0);
    ASSERT_EQ(Load(), true);
    auto* timer = At<TimerWallTile>(3, 1);
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isWall());
    EXPECT_EQ(timer->gameObject().layer(), engine::LayerMask::NameToLayer("Default"));
    EXPECT_FALSE(timer->m_Collider->isTrigger());
    EXPECT_EQ(timer->m_Animator->currentState(), "trigger");

    AddCharacter();
    Swipe(PlayerMovementType::RIGHT);
    // Negative stands for "not closed yet", so the loop stops in the first frame that finds a
    // wall. The limit of 60 frames makes a tile that stays open fail at the assertion below
    // instead of looping for ever.
    double closedAt = -1.0;
    for (int i = 0; i < 60 && closedAt < 0.0; ++i) {
        Step();
        if (timer->isWall()) closedAt = Now();
    }
    ASSERT_GE(closedAt, 0.0) << "the cell closes once the character has passed";
    EXPECT_TRUE(timer->hasFilled()) << "it was painted on the way through";
    EXPECT_GE(CharacterCell().x, 4) << "the character had left the cell";
    EXPECT_EQ(timer->gameObject().layer(), engine::LayerMask::NameToLayer("Wall"));
    EXPECT_TRUE(timer->m_Collider->isTrigger());
    EXPECT_EQ(timer->m_Animator->currentState(), "wall");
    ASSERT_TRUE(StepUntilStanding());
    EXPECT_EQ(CharacterCell(), glm::ivec2(5, 1));

    // Back to the left while it is closed: the character stops in front of it.
    Swipe(PlayerMovementType::LEFT);
    ASSERT_TRUE(StepUntilStanding());
    EXPECT_EQ(CharacterCell(), glm::ivec2(4, 1));

    double openedAt = -1.0;
    for (int i = 0; i < 200 && openedAt < 0.0; ++i) {
        Step();
        if (!timer->isWall()) openedAt = Now();
    }
    // Both times are read after a step, so they fall on frame boundaries; one and a half frames
    // (0.025 s) absorbs that rounding. If the loop above ran out, openedAt is still -1 and the
    // difference is far off.
    EXPECT_NEAR(openedAt - closedAt, TimerWallTile::WALL_SECONDS, 1.5 / 60.0);
    EXPECT_EQ(timer->gameObject().layer(), engine::LayerMask::NameToLayer("Default"));
    EXPECT_EQ(timer->m_Animator->currentState(), "trigger");

    Swipe(PlayerMovementType::LEFT);
    ASSERT_TRUE(StepUntilStanding());
    EXPECT_EQ(CharacterCell(), glm::ivec2(1, 1)) << "passable again";
}

// level_6_1:  #####
//             #S.T#   the timer wall at the end of the corridor
//             #####
TEST_F(LevelFixture, CharacterStoppingOnATimerWallLeavesNoWallUntilItMovesOff) {
    StorePosition(6, 1);
    ASSERT_EQ(Load(), true);
    auto* timer = At<TimerWallTile>(3, 1);
    ASSERT_NE(timer, nullptr);
    AddCharacter();
    Swipe(PlayerMovementType::RIGHT);
    ASSERT_TRUE(StepUntilStanding());
    EXPECT_EQ(CharacterCell(), glm::ivec2(3, 1));
    // At 60 frames a second this is 2.5 s of standing on the cell, longer than a wall lasts.
    Step(150);
    EXPECT_FALSE(timer->isWall());

    Swipe(PlayerMovementType::LEFT);
    ASSERT_TRUE(StepUntilStanding());
    EXPECT_EQ(CharacterCell(), glm::ivec2(1, 1));
    // The way back to column 1 takes less than the wall's two seconds, so the wall is still up
    // when the character lands.
    EXPECT_TRUE(timer->isWall()) << "closed behind the character";
}

} // namespace
} // namespace level_test
