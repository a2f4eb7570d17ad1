// The hazards with the game's own cell templates: they run as with the fixture's, without a warning or error.
#include "FrameProbe.h"
#include "HazardFixture.h"

#include "puzzle/tiles/CannonBullet.h"
#include "puzzle/tiles/CannonTile.h"
#include "puzzle/tiles/RockHeadTile.h"
#include "puzzle/tiles/SkullTile.h"
#include "puzzle/tiles/SpikeTile.h"
#include "puzzle/tiles/SpikeTrigger.h"

#include "engine/physics/LayerMask.h"

#include <cmath>
#include <vector>

namespace hazard_test {
namespace {
using namespace Kelvo::Trezmo::Tiles;
using Kelvo::Trezmo::Player::PlayerMovementType;

class ShippedHazardsTest : public HazardFixture {
public:
    void SetUp() override {
        HazardFixture::SetUp();
        shippedTemplates = true;
    }
    int FrameSinceConfigure() const { return static_cast<int>(std::lround(SinceConfigure() * 60.0)); }
};

TEST_F(ShippedHazardsTest, CannonSkullRockHeadAndSpikesKeepTheirTimes) {
    ASSERT_TRUE(LoadMap({
        "########",
        "#>.....#",
        "#r...R.#",
        "#S.....#",
        "###X####",
        "########",
    }));
    auto* cannon = At<CannonTile>(1, 1);
    auto* skull = At<SkullTile>(1, 2);
    auto* rock = At<RockHeadTile>(5, 2);
    auto* spike = At<SpikeTile>(3, 4);
    ASSERT_TRUE(cannon && cannon->bullet() && skull && rock && spike);
    EXPECT_EQ(spike->triggers().Count(), 1);
    EXPECT_EQ(rock->gameObject().layer(), engine::LayerMask::NameToLayer("Wall"));

    int firstShot = -1, firstBounce = -1, firstAttack = -1;
    FrameProbe::Watch([&] {
        if (firstShot < 0 && cannon->bullet()->canMove()) firstShot = FrameSinceConfigure();
        if (firstBounce < 0 && skull->currentDirection() != glm::vec2(1, 0)) firstBounce = FrameSinceConfigure();
        if (firstAttack < 0 && rock->isAttacking()) firstAttack = FrameSinceConfigure();
    });
    AddCharacter(1, 3);
    Swipe(PlayerMovementType::RIGHT); // across the spike row and on to the far wall
    Step(100);
    EXPECT_EQ(firstShot, 63);
    EXPECT_EQ(firstAttack, 60);
    EXPECT_NEAR(firstBounce, 30, 2); // three cells to the resting rock head at 6 units per second
    EXPECT_EQ(CharacterCell(), glm::ivec2(6, 3));
    EXPECT_FALSE(Died());
    EXPECT_FALSE(spike->triggers()[0]->isSpikeAnimating()); // out behind the character and back in
}

} // namespace
} // namespace hazard_test
