// Shifters: the deflection table of the four kinds, and a slide turned at the shifter's closed side.
#include "tests/puzzle/level/LevelFixture.h"

#include "puzzle/tiles/ShifterTile.h"

#include "engine/object/Objects.h"
#include "engine/render/Animator.h"

namespace level_test {
namespace {
using namespace Kelvo::Trezmo::Tiles;
using Kelvo::Trezmo::Player::PlayerMovementType;

// Checks shifters at two levels. The first test calls CalculateShiftDirection directly on a bare
// object, without a map or character; the second loads a stored level and lets one swipe run
// through a shifter to the win.
TEST(ShifterTile, EachKindSendsEachIncomingDirectionItsOwnWay) {
    using P = PlayerMovementType;
    // The order matters: outgoing[i] in each case below answers incoming[i].
    const std::vector<P> incoming = {P::UP, P::DOWN, P::LEFT, P::RIGHT, P::NONE};
    struct Case {
        WorldTileType type;
        std::vector<P> outgoing;  // for UP, DOWN, LEFT, RIGHT, NONE
    };
    // Each shifter kind has one incoming direction with its own answer, and the other four, NONE
    // included, share another: top-right turns UP to LEFT and the rest to DOWN. The last case is
    // no shifter and gives NONE throughout.
    const std::vector<Case> cases = {
        {WorldTileType::SHIFTER_TOP_RIGHT, {P::LEFT, P::DOWN, P::DOWN, P::DOWN, P::DOWN}},
        {WorldTileType::SHIFTER_TOP_LEFT, {P::RIGHT, P::DOWN, P::DOWN, P::DOWN, P::DOWN}},
        {WorldTileType::SHIFTER_DOWN_RIGHT, {P::UP, P::LEFT, P::UP, P::UP, P::UP}},
        {WorldTileType::SHIFTER_DOWN_LEFT, {P::UP, P::RIGHT, P::UP, P::UP, P::UP}},
        {WorldTileType::FILLABLE_TILE, {P::NONE, P::NONE, P::NONE, P::NONE, P::NONE}},
    };
    engine::World world(engine::WorldDef{.headless = true});
    auto* shifter = engine::CreateGameObject("Shifter")->AddComponent<ShifterTile>();
    for (const Case& c : cases) {
        // One object serves all cases, so the answer has to follow the current m_Type.
        shifter->m_Type = c.type;
        for (size_t i = 0; i < incoming.size(); ++i)
            EXPECT_EQ(shifter->CalculateShiftDirection(incoming[i]), c.outgoing[i])
                << WorldTileTypeName(c.type) << " coming " << Kelvo::Trezmo::Player::MovementTypeName(incoming[i]);
    }
}

// level_8_0:  #####
//             #S./#   a top-right shifter: its top and right sides are closed
//             ###.#
//             ###.#
//             #####
TEST_F(LevelFixture, SlideIntoAShifterStopsAtItsClosedSideAndGoesOnTheShiftedWay) {
    // Must come before Load, which takes the level from the stored position.
    StorePosition(8, 0);
    ASSERT_EQ(Load(), true);
    auto* shifter = At<ShifterTile>(3, 1);
    ASSERT_NE(shifter, nullptr);
    EXPECT_EQ(shifter->m_Animator->currentState(), "idle");
    AddCharacter();
    Swipe(PlayerMovementType::RIGHT);
    ASSERT_TRUE(StepUntilStanding());
    EXPECT_EQ(CharacterCell(), glm::ivec2(3, 3)) << "turned down at the shifter";
    EXPECT_EQ(shifter->m_Animator->currentState(), "action");
    EXPECT_TRUE(shifter->hasFilled());
    // The single slide covers all five open cells: three to the right, then two down.
    EXPECT_EQ(loader->RemainingFillableCount(), 0);
    EXPECT_EQ(manager->state(), Kelvo::Trezmo::GameState::Win);
}

} // namespace
} // namespace level_test
