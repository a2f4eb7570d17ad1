// The slide: one cell per step until a wall, painting on the way, landing, the direction queue, teleports.
#include "PlayFixture.h"

#include "feedback/HandAnimation.h"
#include "puzzle/tiles/TeleportTile.h"

#include "engine/object/Objects.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace player_test {
namespace {

using Kelvo::Trezmo::Player::PlayerMovementType;
using Cells = std::vector<glm::ivec2>;

const std::vector<std::string> kRoom = {
    "#######",
    "#S...##",
    "#.....#",
    "#######",
};

const std::vector<std::string> kHall = {
    "#########",
    "#S......#",
    "#.......#",
    "#.......#",
    "#########",
};

MATCHER_P(Near, expected, "") { return glm::distance(glm::vec2(arg), glm::vec2(expected)) < 1e-3f; }

engine::GameObject* ActiveLandingEffect() {
    for (engine::GameObject* go : engine::FindGameObjectsWithTag("Landing Effect")) return go;
    return nullptr;
}

struct SlideCase {
    const char* name;
    PlayerMovementType direction;
    glm::ivec2 landing;
    Cells painted;
    glm::vec2 up; // the character's up after landing: away from the wall it hit
};

class SlideTest : public PlayFixture, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlideTest, LandsOneCellBeforeTheWallHavingPaintedEveryCellItCrossed) {
    ASSERT_TRUE(StartLevel(kRoom));
    const SlideCase& c = GetParam();
    const int paintable = loader->RemainingFillableCount();
    player->MoveDirection(c.direction);
    ASSERT_TRUE(StepUntilStanding());

    EXPECT_EQ(CharacterCell(), c.landing);
    EXPECT_THAT(CharacterPosition(), Near(Centre(c.landing.x, c.landing.y)));
    EXPECT_EQ(PaintedCells(), c.painted);
    EXPECT_EQ(loader->RemainingFillableCount(), paintable - static_cast<int>(c.painted.size()));
    EXPECT_THAT(glm::vec2(player->transform().up()), Near(c.up));
    // The landing puff sits on the face of the wall, half a cell below the character's feet.
    engine::GameObject* effect = ActiveLandingEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_THAT(glm::vec2(effect->transform().position()), Near(Centre(c.landing.x, c.landing.y) - 0.5f * c.up));
}

INSTANTIATE_TEST_SUITE_P(
    Directions, SlideTest,
    ::testing::Values(SlideCase{"Right", PlayerMovementType::RIGHT, {4, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, {-1, 0}},
                      SlideCase{"Down", PlayerMovementType::DOWN, {1, 2}, {{1, 1}, {1, 2}}, {0, 1}},
                      // A wall right next to the start: the first step paints the start cell and lands there.
                      SlideCase{"UpIntoAdjacentWall", PlayerMovementType::UP, {1, 1}, {{1, 1}}, {0, -1}},
                      SlideCase{"LeftIntoAdjacentWall", PlayerMovementType::LEFT, {1, 1}, {{1, 1}}, {1, 0}}),
    [](const ::testing::TestParamInfo<SlideCase>& info) { return info.param.name; });

TEST_F(PlayFixture, SwipesQueuedDuringASlideRunInTurnAtEachLanding) {
    ASSERT_TRUE(StartLevel(kHall));
    player->MoveDirection(PlayerMovementType::RIGHT);
    Step(2);
    ASSERT_EQ(movement->currentMovementType(), PlayerMovementType::RIGHT);
    player->MoveDirection(PlayerMovementType::DOWN);
    player->MoveDirection(PlayerMovementType::LEFT);
    player->MoveDirection(PlayerMovementType::UP);
    EXPECT_EQ(movement->currentMovementType(), PlayerMovementType::RIGHT); // they wait for the landing
    EXPECT_EQ(movement->movementQueue().Count(), 3);

    for (int frame = 0; frame < 240 && !(movement->currentMovementType() == PlayerMovementType::NONE &&
                                          movement->movementQueue().empty());
         ++frame)
        Step();
    // Right along the top, down the right side, left along the bottom, up the left side: back on the start.
    EXPECT_EQ(CharacterCell(), glm::ivec2(1, 1));
    Cells expected;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 7; ++c)
            if (r != 2 || c == 1 || c == 7) expected.push_back({c, r});
    EXPECT_EQ(PaintedCells(), expected);
}

struct StaleCase {
    const char* name;
    std::vector<std::string> rows;
    glm::ivec2 end;
};

class StaleQueueTest : public PlayFixture, public ::testing::WithParamInterface<StaleCase> {};

// At a tenth of the speed a cell takes 0.2 s: a swipe queued at the start of a 6-cell slide is 1.2 s old at
// the landing and is dropped; at the end of a 3-cell slide it is 0.6 s old and is carried out.
TEST_P(StaleQueueTest, AnEntryOlderThanOneSecondIsDropped) {
    ASSERT_TRUE(StartLevel(GetParam().rows));
    movement->m_Speed = 250.0f;
    player->MoveDirection(PlayerMovementType::RIGHT);
    player->MoveDirection(PlayerMovementType::DOWN);
    Step(150);
    EXPECT_EQ(movement->currentMovementType(), PlayerMovementType::NONE);
    EXPECT_TRUE(movement->movementQueue().empty());
    EXPECT_EQ(CharacterCell(), GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(Ages, StaleQueueTest,
                         ::testing::Values(StaleCase{"SixCellsDrop", kHall, {7, 1}},
                                           StaleCase{"ThreeCellsKeep", kRoom, {4, 2}}),
                         [](const ::testing::TestParamInfo<StaleCase>& info) { return info.param.name; });

TEST_F(PlayFixture, TeleportMovesToThePartnerCellAndSlidesOnInTheSameDirection) {
    ASSERT_TRUE(StartLevel({
        "#########",
        "#S..A...#",
        "#.......#",
        "#.A.....#",
        "#########",
    }));
    host->StepSeconds(0.6); // the teleports settle into "idle" within 0.5 s of the load
    player->MoveDirection(PlayerMovementType::RIGHT);
    for (int frame = 0; frame < 120 && !(movement->currentMovementType() == PlayerMovementType::NONE &&
                                          movement->movementQueue().empty());
         ++frame)
        Step();

    // In at (4, 1), out at (2, 3), on to the right wall; the partner did not send it back.
    EXPECT_EQ(CharacterCell(), glm::ivec2(7, 3));
    EXPECT_EQ(PaintedCells(), (Cells{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}}));
    for (glm::ivec2 cell : {glm::ivec2(4, 1), glm::ivec2(2, 3)}) {
        auto* animator = TileAt(cell.x, cell.y)->RefGameObject()->GetComponent<engine::Animator>();
        EXPECT_EQ(animator->currentState(), "enter") << cell.x << "," << cell.y;
    }
}

TEST_F(PlayFixture, ALoneTeleportCellIsAPlainPaintableCell) {
    ASSERT_TRUE(StartLevel({
        "#######",
        "#S.B..#",
        "#######",
    }));
    player->MoveDirection(PlayerMovementType::RIGHT);
    ASSERT_TRUE(StepUntilStanding());
    EXPECT_EQ(CharacterCell(), glm::ivec2(5, 1));
    EXPECT_EQ(PaintedCells(), (Cells{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
}

TEST_F(PlayFixture, TrailsEmitOnlyWhileSliding) {
    ASSERT_TRUE(StartLevel(kHall));
    auto* trail = player->gameObject().GetComponentInChildren<engine::TrailRenderer>();
    ASSERT_NE(trail, nullptr);
    EXPECT_FALSE(trail->emitting());
    player->MoveDirection(PlayerMovementType::RIGHT);
    Step(2);
    EXPECT_TRUE(trail->emitting());
    ASSERT_TRUE(StepUntilStanding());
    EXPECT_FALSE(trail->emitting());
}

TEST_F(PlayFixture, LandingEffectShowsForItsSixFramesAndGoesBackToThePool) {
    ASSERT_TRUE(StartLevel(kRoom));
    player->MoveDirection(PlayerMovementType::RIGHT);
    ASSERT_TRUE(StepUntilStanding());
    engine::GameObject* effect = ActiveLandingEffect();
    ASSERT_NE(effect, nullptr);
    auto* renderer = effect->GetComponent<engine::SpriteRenderer>();
    host->StepSeconds(0.25);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_NE(renderer->sprite(), nullptr);
    host->StepSeconds(0.1);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(renderer->sprite(), nullptr);
}

// The instruction list drives the hand: each accepted swipe shows the next expected one, the last hides it.
TEST_F(PlayFixture, TheTutorialHandShowsEachExpectedSwipeInTurn) {
    ASSERT_TRUE(StartLevel(kHall));
    player->ForceMovingFollowInstructions(
        Kelvo::List<PlayerMovementType>{PlayerMovementType::RIGHT, PlayerMovementType::UP, PlayerMovementType::LEFT,
                                        PlayerMovementType::DOWN});
    engine::Transform& hand = manager->handAnimation()->transform();
    struct Shown {
        glm::vec2 start;
        float rotation;
    };
    auto expectHand = [&](Shown s, const char* when) {
        EXPECT_THAT(glm::vec2(hand.localPosition()), Near(s.start)) << when;
        EXPECT_NEAR(hand.localRotation(), s.rotation, 1e-4f) << when;
    };
    expectHand({{-1.0f, -6.5f}, 0.0f}, "at the start: right");
    host->Swipe(engine::SwipeDirection::Left); // not the expected one
    expectHand({{-1.0f, -6.5f}, 0.0f}, "after a wrong swipe: still right");
    EXPECT_EQ(movement->currentMovementType(), PlayerMovementType::NONE);
    host->Swipe(engine::SwipeDirection::Right);
    expectHand({{0.5f, -6.5f}, 90.0f}, "then up");
    host->Swipe(engine::SwipeDirection::Up);
    expectHand({{1.0f, -6.5f}, 0.0f}, "then left");
    host->Swipe(engine::SwipeDirection::Left);
    expectHand({{0.5f, -5.5f}, 90.0f}, "then down");
    host->Swipe(engine::SwipeDirection::Down);
    expectHand({{0.0f, -6.5f}, 0.0f}, "hidden at rest");
    EXPECT_FALSE(engine::TweenManager::Get().IsPlaying(Kelvo::Trezmo::Tutorial::HandAnimation::HAND_MOVING_SEQ));
}

} // namespace
} // namespace player_test
