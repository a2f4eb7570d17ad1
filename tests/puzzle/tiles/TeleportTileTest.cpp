// Teleports: the delayed idle swirl, and a pair carrying the character through with "enter" on both cells.
#include "tests/puzzle/level/LevelFixture.h"

#include "puzzle/tiles/TeleportTile.h"

#include "engine/render/Animator.h"

#include <map>
#include <vector>

namespace level_test {
namespace {
using namespace Kelvo::Trezmo::Tiles;
using Kelvo::Trezmo::Player::PlayerMovementType;

// level_7_0:  #########
//             #S.A#A..#   a pair of TELEPORT_VERTICLE_1 cells in columns 3 and 5
//             #########
TEST_F(LevelFixture, TeleportPairCarriesTheCharacterOnInTheSameDirection) {
    StorePosition(7, 0);
    ASSERT_EQ(Load(), true);
    auto* entry = At<TeleportTile>(3, 1);
    auto* exit = At<TeleportTile>(5, 1);
    ASSERT_TRUE(entry && exit);
    AddCharacter();
    Swipe(PlayerMovementType::RIGHT);
    ASSERT_TRUE(StepUntilStanding());
    EXPECT_EQ(CharacterCell(), glm::ivec2(7, 1)) << "through the pair and on to the wall, not sent back";
    EXPECT_EQ(entry->m_Animator->currentState(), "enter");
    EXPECT_EQ(exit->m_Animator->currentState(), "enter");
    EXPECT_TRUE(entry->hasFilled());
    EXPECT_TRUE(exit->hasFilled());
    EXPECT_TRUE(At<TeleportTile>(5, 1)->hasFilled());
    EXPECT_EQ(loader->RemainingFillableCount(), 0);
}

TEST_F(LevelFixture, TeleportRestartsItsIdleSwirlOnceWithinHalfASecondOfConfigure) {
    StorePosition(7, 0);
    ASSERT_EQ(Load(), true);
    const double configuredAt = Now() - 1.0 / 60.0;  // Configure ran in the frame before the last one
    for (int column : {3, 5}) ASSERT_NE(At<TeleportTile>(column, 1), nullptr) << column;
    // The animator's default "idle" starts with the object; the routine plays it again from its start after a
    // random wait. The played time grows across loops, so only that Play makes it fall.
    std::map<int, std::vector<double>> restarts;
    std::map<int, float> last;
    for (int column : {3, 5}) last[column] = At<TeleportTile>(column, 1)->m_Animator->time();
    while (Now() - configuredAt < 1.5) {
        Step();
        for (int column : {3, 5}) {
            engine::Animator* animator = At<TeleportTile>(column, 1)->m_Animator.get();
            EXPECT_EQ(animator->currentState(), "idle");
            if (animator->time() < last[column]) restarts[column].push_back(Now() - configuredAt);
            last[column] = animator->time();
        }
    }
    for (int column : {3, 5}) {
        SCOPED_TRACE(column);
        ASSERT_LE(restarts[column].size(), 1u) << "played once";
        // A wait short enough to end in the first frame leaves no visible fall; otherwise it ends by 0.5 s.
        if (!restarts[column].empty()) {
            EXPECT_LE(restarts[column].front(), TeleportTile::MAX_IDLE_DELAY + 1.5 / 60.0);
        }
    }
    EXPECT_FALSE(restarts[3].empty() && restarts[5].empty()) << "at least one of two random waits is visible";
}

} // namespace
} // namespace level_test
