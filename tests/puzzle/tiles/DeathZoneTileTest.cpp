// Death zones: painting beside one hides its floor, and it stays deadly.
#include "tests/puzzle/level/LevelFixture.h"

#include "puzzle/tiles/DeathZoneTile.h"

#include "engine/base/Log.h"

namespace level_test {
namespace {
using namespace Kelvo::Trezmo::Tiles;
using Kelvo::Trezmo::Player::PlayerMovementType;

// level_9_0:  ######
//             #S..Z#   the corridor ends in a death zone
//             #.####   a cell off the corridor, left unpainted
//             ######
TEST_F(LevelFixture, PaintingBesideADeathZoneHidesItsFloorAndItStillKills) {
    StorePosition(9, 0);
    ASSERT_EQ(Load(), true);
    auto* zone = At<DeathZoneTile>(4, 1);
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->m_FillableRenderer->enabled());
    EXPECT_EQ(zone->gameObject().tag, "Death Zone");
    AddCharacter();
    Swipe(PlayerMovementType::RIGHT);
    for (int i = 0; i < 60 && manager->state() != Kelvo::Trezmo::GameState::Lose; ++i) Step();
    EXPECT_FALSE(zone->m_FillableRenderer->enabled()) << "its left neighbour was painted";
    EXPECT_EQ(manager->state(), Kelvo::Trezmo::GameState::Lose);
    EXPECT_TRUE(engine::Log::Contains("Player should be died by Death Zone!", engine::LogLevel::Error));
    EXPECT_EQ(loader->RemainingFillableCount(), 1);
}

} // namespace
} // namespace level_test
