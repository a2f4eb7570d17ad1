// Rock head tests: the 2.1-second cycle and its layer switches as the character's wall ray sees them.
#include "HazardFixture.h"

#include "puzzle/player/Player.h"
#include "puzzle/tiles/RockHeadTile.h"

#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"

#include <cmath>
#include <string>
#include <vector>

namespace hazard_test {
namespace {
using Kelvo::Trezmo::Tiles::RockHeadTile;

// Casts the character's 0.8-unit wall ray at the rock head after the frame's routines have run.
class WallRayProbe : public engine::Behaviour {
public:
    glm::vec2 origin{0.0f};
    glm::vec2 direction{1.0f, 0.0f};
    engine::Ref<RockHeadTile> rock;
    std::vector<bool> hits;
    std::vector<bool> attacking;
    void LateUpdate() override {
        hits.push_back(static_cast<bool>(engine::Physics2D::Raycast(origin, direction, 0.8f, HazardFixture::WallMask())));
        attacking.push_back(rock && rock->isAttacking());
    }
};

// Frames (of 1/60 s, counted from the frame of Configure) at which the recorded flag changes.
std::vector<int> Changes(const std::vector<bool>& samples, int firstFrame) {
    std::vector<int> out;
    for (size_t i = 1; i < samples.size(); ++i)
        if (samples[i] != samples[i - 1]) out.push_back(firstFrame + static_cast<int>(i));
    return out;
}

class RockHeadTileTest : public HazardFixture {};

TEST_F(RockHeadTileTest, RestsOnWallAttacksOnDefaultInATwoPointOneSecondCycle) {
    ASSERT_TRUE(LoadMap({
        "#####",
        "#.R.#",
        "#####",
    }));
    auto* rock = At<RockHeadTile>(2, 1);
    ASSERT_NE(rock, nullptr);
    auto* probe = engine::CreateGameObject("Probe")->AddComponent<WallRayProbe>();
    probe->origin = Centre(1, 1);
    probe->rock = rock;
    const int firstFrame = static_cast<int>(std::lround(SinceConfigure() * 60.0)) + 1;
    Step(5 * 60);

    ASSERT_FALSE(probe->hits.empty());
    EXPECT_TRUE(probe->hits.front());
    EXPECT_FALSE(probe->attacking.front());
    // Rest 0-1 s, attack 1-2 s, release 2-2.1 s, rest 2.1-3.1 s, attack 3.1-4.1 s, release to 4.2 s.
    EXPECT_EQ(Changes(probe->hits, firstFrame), (std::vector<int>{60, 126, 186, 252}));
    EXPECT_EQ(Changes(probe->attacking, firstFrame), (std::vector<int>{60, 120, 186, 246}));
}

TEST_F(RockHeadTileTest, LayerSwitchIsSeenByARayInTheSameStep) {
    ASSERT_TRUE(LoadMap({
        "#####",
        "#.R.#",
        "#####",
    }));
    auto* rock = At<RockHeadTile>(2, 1);
    ASSERT_NE(rock, nullptr);
    const int wall = engine::LayerMask::NameToLayer("Wall");
    const glm::vec2 origin = Centre(1, 1);
    auto seesWall = [&] { return static_cast<bool>(engine::Physics2D::Raycast(origin, {1, 0}, 0.8f, WallMask())); };
    // Step to the first frame of the attack; the switch happened inside that frame, no physics step since.
    while (!rock->isAttacking() && SinceConfigure() < 2.0) Step();
    ASSERT_TRUE(rock->isAttacking());
    EXPECT_EQ(rock->gameObject().layer(), 0);
    EXPECT_FALSE(seesWall());
    while (rock->gameObject().layer() != wall && SinceConfigure() < 3.0) Step();
    EXPECT_TRUE(seesWall());
    EXPECT_FALSE(rock->isAttacking());
}

TEST_F(RockHeadTileTest, CharacterSlidingAtARestingRockHeadStopsInTheCellBefore) {
    ASSERT_TRUE(LoadMap({
        "#######",
        "#S...R#",
        "#######",
    }));
    AddCharacter(1, 1);
    ASSERT_FALSE(At<RockHeadTile>(5, 1)->isAttacking());
    Swipe(Kelvo::Trezmo::Player::PlayerMovementType::RIGHT);
    Step(12);
    EXPECT_EQ(CharacterCell(), glm::ivec2(4, 1));
    EXPECT_FALSE(Died());
}

struct ContactPhase {
    const char* name;
    bool attacking; // whether the contact begins in the attack or in the release that follows it
    bool dies;
};

class RockHeadContactTest : public RockHeadTileTest, public ::testing::WithParamInterface<ContactPhase> {};

TEST_P(RockHeadContactTest, OnlyAContactBeginningDuringTheAttackKills) {
    ASSERT_TRUE(LoadMap({
        "#######",
        "#S..R.#",
        "#.#####",
        "#######",
    }));
    AddCharacter(1, 1);
    auto* rock = At<RockHeadTile>(4, 1);
    while (!rock->isAttacking()) Step();
    if (!GetParam().attacking)
        while (rock->isAttacking()) Step(); // the 0.1 s release: harmless, and still passable
    Swipe(Kelvo::Trezmo::Player::PlayerMovementType::RIGHT);
    Step(5);
    EXPECT_EQ(Died(), GetParam().dies);
    EXPECT_EQ(host->LogContains("Player should be died by Porcupine Fish!"), GetParam().dies);
    if (!GetParam().dies) {
        EXPECT_EQ(CharacterCell(), glm::ivec2(5, 1)); // slid through the rock head's cell
    }
}

TEST_F(RockHeadTileTest, ACharacterKilledInsideAnAttackingRockHeadRevivesOnTheCellBeforeItAndCanMove) {
    ASSERT_TRUE(LoadMap({
        "#######",
        "#S..R.#",
        "#.#####",
        "#######",
    }));
    Kelvo::Trezmo::Player::Player* player = AddCharacter(1, 1);
    auto* rock = At<RockHeadTile>(4, 1);
    while (!rock->isAttacking()) Step();
    Swipe(Kelvo::Trezmo::Player::PlayerMovementType::RIGHT);
    Step(5);
    ASSERT_TRUE(Died());
    player->Resume();
    Step();
    EXPECT_EQ(CharacterCell(), glm::ivec2(3, 1));
    // Once the rock head rests again, a swipe away from it slides as anywhere else.
    while (rock->isAttacking()) Step();
    Step(10);
    Swipe(Kelvo::Trezmo::Player::PlayerMovementType::LEFT);
    Step(12);
    EXPECT_EQ(CharacterCell(), glm::ivec2(1, 1));
}

INSTANTIATE_TEST_SUITE_P(RockHeads, RockHeadContactTest,
                         ::testing::Values(ContactPhase{"Attack", true, true}, ContactPhase{"Release", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace hazard_test
