// Coins: collected by the sliding character, counted by the game manager, out of play after "collected".
#include "tests/puzzle/level/LevelFixture.h"

#include "puzzle/tiles/Coin.h"

#include "engine/object/Objects.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace level_test {
namespace {
using namespace Kelvo::Trezmo::Tiles;
using Kelvo::Trezmo::Player::PlayerMovementType;

// level_10_0:  #######
//              #S....#   every coin lies on the corridor
//              #######
TEST_F(LevelFixture, CoinsTouchedOnASlideAreCountedAndGoOutOfPlay) {
    StorePosition(10, 0);
    ASSERT_EQ(Load(), true);
    const std::vector<Coin*> coins = engine::FindObjectsOfType<Coin>();
    ASSERT_EQ(coins.size(), 3u);
    for (Coin* coin : coins) {
        EXPECT_FALSE(coin->isCollected());
        EXPECT_EQ(coin->m_Animator->currentState(), "idle");
    }
    AddCharacter();
    Swipe(PlayerMovementType::RIGHT);
    ASSERT_TRUE(StepUntilStanding());
    Step(30);  // the "collected" clip has ended
    EXPECT_EQ(manager->collectedCoinAmount(), 3);
    for (Coin* coin : coins) {
        EXPECT_TRUE(coin->isCollected());
        EXPECT_EQ(coin->m_Animator->currentState(), "collected");
        EXPECT_FALSE(coin->GetComponent<engine::Collider2D>()->enabled()) << "no further contacts";
        EXPECT_EQ(coin->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr) << "hidden";
    }

    Swipe(PlayerMovementType::LEFT);
    ASSERT_TRUE(StepUntilStanding());
    Step(5);
    EXPECT_EQ(manager->collectedCoinAmount(), 3) << "a collected coin is not counted again";
}

} // namespace
} // namespace level_test
