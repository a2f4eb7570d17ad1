// Contacts, death, revive and win: hazards kill only while contacts are on, a revive lands on the last cell
// (or the start cell before any slide) and is safe until the next move, a death on the last paint is a win.
#include "PlayFixture.h"

#include "core/Consts.h"
#include "puzzle/flow/GameState.h"
#include "puzzle/tiles/Coin.h"
#include "puzzle/tiles/ShifterTile.h"

#include "engine/physics/BoxCollider2D.h"

#include "engine/object/Objects.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace player_test {
namespace {

using Kelvo::Trezmo::GameState;
using Kelvo::Trezmo::Player::PlayerDisplay;
using Kelvo::Trezmo::Player::PlayerMovementType;

const std::vector<std::string> kDeathRow = {
    "#######",
    "#S..Z.#",
    "#.....#",
    "#######",
};

bool AtCentre(const PlayFixture& f) {
    const glm::ivec2 cell = f.CharacterCell();
    return glm::distance(f.CharacterPosition(), f.Centre(cell.x, cell.y)) < 1e-3f;
}

TEST_F(PlayFixture, ADeathZoneKillsTheSlidingCharacter) {
    ASSERT_TRUE(StartLevel(kDeathRow));
    player->MoveDirection(PlayerMovementType::RIGHT);
    Step(20);
    EXPECT_EQ(manager->state(), GameState::Lose);
    EXPECT_TRUE(host->LogContains("Player should be died by Death Zone!"));
    EXPECT_EQ(movement->currentMovementType(), PlayerMovementType::NONE);
    EXPECT_EQ(display->state(), PlayerDisplay::State::DIED);
    EXPECT_FALSE(input->canPlay);
    EXPECT_FALSE(movement->canCollide());
}

TEST_F(PlayFixture, ContactsAreIgnoredWhilePlayIsOff) {
    ASSERT_TRUE(StartLevel(kDeathRow));
    player->CanPlay(false); // the shop is open
    player->MoveDirection(PlayerMovementType::RIGHT);
    ASSERT_TRUE(StepUntilStanding());
    EXPECT_EQ(manager->state(), GameState::Playing);
    EXPECT_EQ(CharacterCell(), glm::ivec2(5, 1));
}

TEST_F(PlayFixture, ReviveLandsUprightOnTheLastCellAndIsSafeUntilTheNextMove) {
    ASSERT_TRUE(StartLevel(kDeathRow));
    player->MoveDirection(PlayerMovementType::RIGHT);
    Step(20);
    ASSERT_EQ(manager->state(), GameState::Lose);

    manager->Continue();
    Step();
    EXPECT_EQ(manager->state(), GameState::Playing);
    EXPECT_TRUE(player->hasJustRevived());
    EXPECT_TRUE(input->canPlay);
    // On a cell the slide went through (between the start and the zone), at its centre, upright.
    const glm::ivec2 cell = CharacterCell();
    EXPECT_EQ(cell.y, 1);
    EXPECT_GE(cell.x, 2);
    EXPECT_LE(cell.x, 4);
    EXPECT_TRUE(AtCentre(*this));
    EXPECT_NEAR(player->transform().rotation(), 0.0f, 1e-4f);

    manager->KillPlayer(); // spikes right after the revive: nothing happens
    Step();
    EXPECT_EQ(manager->state(), GameState::Playing);

    player->MoveDirection(PlayerMovementType::DOWN);
    EXPECT_FALSE(player->hasJustRevived());
    EXPECT_TRUE(movement->canCollide());
    manager->KillPlayer();
    Step();
    EXPECT_EQ(manager->state(), GameState::Lose);
}

TEST_F(PlayFixture, ReviveBeforeAnySlideUsesTheStartCell) {
    ASSERT_TRUE(StartLevel(kDeathRow));
    manager->KillPlayer(); // a hazard reaches the start cell before the first move
    Step();
    ASSERT_EQ(manager->state(), GameState::Lose);
    manager->Continue();
    Step();
    EXPECT_EQ(CharacterCell(), glm::ivec2(1, 1));
    EXPECT_TRUE(AtCentre(*this));
}

TEST_F(PlayFixture, ADeathWithEveryCellPaintedIsAWin) {
    ASSERT_TRUE(StartLevel({
        "#####",
        "#S..#",
        "#####",
    }));
    player->MoveDirection(PlayerMovementType::RIGHT);
    ASSERT_TRUE(StepUntilStanding());
    ASSERT_TRUE(loader->hasFillAllTiles());
    // A hazard reaching the character in the same frame as the last paint, before the win routine ran.
    player->Die();
    EXPECT_EQ(manager->state(), GameState::Win);
    EXPECT_NE(display->state(), PlayerDisplay::State::DIED);
    Step(2);
    EXPECT_EQ(manager->state(), GameState::Win);
    EXPECT_EQ(display->state(), PlayerDisplay::State::WON);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Kelvo::Trezmo::Consts::PREFS_CURRENT_LEVEL_SUFFIX, 0), 1);
}

TEST_F(PlayFixture, TouchingACoinCountsItAndPlaysItsCollectedState) {
    ASSERT_TRUE(StartLevel(kDeathRow));
    engine::GameObject* coin = engine::Instantiate(PlayTemplates::Coin(), nullptr, glm::vec3(Centre(2, 2), 0.0f));
    player->MoveDirection(PlayerMovementType::DOWN);
    ASSERT_TRUE(StepUntilStanding());
    player->MoveDirection(PlayerMovementType::RIGHT);
    ASSERT_TRUE(StepUntilStanding());
    Step();
    EXPECT_EQ(manager->collectedCoinAmount(), 1);
    EXPECT_TRUE(coin->GetComponent<Kelvo::Trezmo::Tiles::Coin>()->isCollected());
}

engine::GameObject* MakeShifter(glm::vec2 at) {
    engine::GameObject* go = engine::CreateGameObject("Shifter");
    go->tag = "Shifter";
    go->transform().SetPosition({at.x, at.y, 0.0f});
    go->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    // Sends a standing character up, to the open row above, where a slide would show.
    auto* shifter = go->AddComponent<Kelvo::Trezmo::Tiles::ShifterTile>();
    shifter->m_Type = Kelvo::Trezmo::Tiles::WorldTileType::SHIFTER_DOWN_RIGHT;
    return go;
}

class SameFrameContactTest : public PlayFixture, public ::testing::WithParamInterface<bool> {};

// A shifter and a hazard touched in the same step: whichever contact is acted on first, the dead character
// must not be sent sliding again by the shifter.
TEST_P(SameFrameContactTest, AShifterDoesNotMoveACharacterThatJustDied) {
    ASSERT_TRUE(StartLevel(kDeathRow));
    const glm::vec3 cell(Centre(3, 2), 0.0f);
    if (GetParam()) MakeShifter(cell);
    engine::Instantiate(PlayTemplates::DeathZone(), nullptr, cell);
    if (!GetParam()) MakeShifter(cell);

    player->MoveDirection(PlayerMovementType::DOWN);
    ASSERT_TRUE(StepUntilStanding());
    player->MoveDirection(PlayerMovementType::RIGHT);
    for (int frame = 0; frame < 30 && manager->state() != GameState::Lose; ++frame) Step();
    ASSERT_EQ(manager->state(), GameState::Lose);
    const glm::vec2 diedAt = CharacterPosition();
    Step(30);
    EXPECT_EQ(movement->currentMovementType(), PlayerMovementType::NONE);
    EXPECT_EQ(CharacterPosition(), diedAt);
    EXPECT_EQ(manager->state(), GameState::Lose);
}

INSTANTIATE_TEST_SUITE_P(CreationOrder, SameFrameContactTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "ShifterFirst" : "HazardFirst";
                         });

} // namespace
} // namespace player_test
