// Swipe input: the 8-pixel threshold, the angle sectors with the screen origin at the bottom-left, the 0.5 s
// repeat, the first finger only, and the tutorial's forced order.
#include "content/PuzzlePrefabs.h"
#include "puzzle/player/Player.h"
#include "puzzle/player/PlayerInput.h"
#include "puzzle/player/PlayerMovement.h"

#include "engine/host/TestHost.h"
#include "engine/input/InputInjector.h"
#include "engine/object/Objects.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <vector>

namespace {

using Kelvo::Trezmo::Player::Player;
using Kelvo::Trezmo::Player::PlayerInput;
using Kelvo::Trezmo::Player::PlayerMovement;
using Kelvo::Trezmo::Player::PlayerMovementType;
using engine::InputInjector;
constexpr auto R = PlayerMovementType::RIGHT;
constexpr auto U = PlayerMovementType::UP;
constexpr auto L = PlayerMovementType::LEFT;
constexpr auto D = PlayerMovementType::DOWN;

// A character without a level: every direction sent reaches the movement, the first as the slide that never
// lands, the rest as queue entries, so the movement records what the input sent, in order.
class PlayerInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::ClearBuildList();
        engine::SceneManager::AddToBuildList("InputTest", [](engine::Scene&) {
            engine::Instantiate(content::PuzzlePrefabs::Player()); // the game's own character
        });
        ASSERT_TRUE(m_Host.LoadScene("InputTest"));
        m_Host.Step(1);
        m_Player = engine::FindObjectOfType<Player>();
        ASSERT_NE(m_Player, nullptr);
        engine::GameObject* go = &m_Player->gameObject();
        m_Input = go->GetComponent<PlayerInput>();
        m_Movement = go->GetComponent<PlayerMovement>();
        m_Player->Configure(nullptr);
        m_Player->CanPlay(true);
    }

    std::vector<PlayerMovementType> Sent() const {
        std::vector<PlayerMovementType> out;
        const PlayerMovementType current = m_Movement->currentMovementType();
        if (current != PlayerMovementType::NONE) out.push_back(current);
        for (const auto& entry : m_Movement->movementQueue()) out.push_back(entry.type);
        return out;
    }

    // One finger: down, then one move per offset (one frame each), then up.
    void Stroke(glm::vec2 from, const std::vector<glm::vec2>& moves) {
        glm::vec2 at = from;
        InputInjector::TouchDown(at);
        m_Host.Step(1);
        for (glm::vec2 d : moves) {
            at += d;
            InputInjector::TouchMove(at);
            m_Host.Step(1);
        }
        InputInjector::TouchUp(at);
        m_Host.Step(1);
    }

    engine::TestHost m_Host;
    Player* m_Player = nullptr;
    PlayerInput* m_Input = nullptr;
    PlayerMovement* m_Movement = nullptr;
};

struct SwipeCase {
    const char* name;
    glm::vec2 delta;
    std::vector<PlayerMovementType> expected;
};

glm::vec2 AtAngle(float degrees, float length) {
    return {length * std::cos(glm::radians(degrees)), length * std::sin(glm::radians(degrees))};
}

class SwipeTableTest : public PlayerInputTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeTableTest, OneFrameMovementSendsItsSector) {
    Stroke({540.0f, 960.0f}, {GetParam().delta});
    EXPECT_EQ(Sent(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sectors, SwipeTableTest,
    ::testing::Values(SwipeCase{"Right10px", {10.0f, 0.0f}, {R}},
                      SwipeCase{"Right8pxIsTooShort", {8.0f, 0.0f}, {}},
                      SwipeCase{"UpIsPositiveY", {0.0f, 12.0f}, {U}},
                      SwipeCase{"DownIsNegativeY", {0.0f, -12.0f}, {D}},
                      SwipeCase{"Left", {-12.0f, 0.0f}, {L}},
                      SwipeCase{"At30IsRight", AtAngle(30.0f, 20.0f), {R}},
                      SwipeCase{"At30_5IsUp", AtAngle(30.5f, 20.0f), {U}},
                      SwipeCase{"At150IsUp", AtAngle(150.0f, 20.0f), {U}},
                      SwipeCase{"At150_5IsLeft", AtAngle(150.5f, 20.0f), {L}},
                      SwipeCase{"At210IsLeft", AtAngle(210.0f, 20.0f), {L}},
                      SwipeCase{"At210_5IsDown", AtAngle(210.5f, 20.0f), {D}},
                      SwipeCase{"At299_5IsDown", AtAngle(299.5f, 20.0f), {D}},
                      SwipeCase{"At300IsRight", AtAngle(300.0f, 20.0f), {R}},
                      // Mostly downwards, but inside the right sector: measured along x (10 px).
                      SwipeCase{"At310IsRight", {10.0f, -11.92f}, {R}},
                      // Inside the up sector (31.6 degrees), 15 px long but only 8 px along y: too short.
                      SwipeCase{"UpSectorMeasuredAlongY", {13.0f, 8.0f}, {}}),
    [](const ::testing::TestParamInfo<SwipeCase>& info) { return info.param.name; });

TEST_F(PlayerInputTest, SlowLongMovementSendsNothing) {
    Stroke({100.0f, 900.0f}, std::vector<glm::vec2>(60, glm::vec2(3.0f, 0.0f)));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PlayerInputTest, HoldingRepeatsEveryHalfSecondAndATurnGoesAtOnce) {
    std::vector<glm::vec2> moves(40, glm::vec2(10.0f, 0.0f)); // 40 frames: 0.67 s to the right
    moves.push_back({0.0f, -10.0f});
    Stroke({100.0f, 900.0f}, moves);
    EXPECT_EQ(Sent(), (std::vector<PlayerMovementType>{R, R, D}));
}

TEST_F(PlayerInputTest, LiftingTheFingerLetsTheSameDirectionRepeatAtOnce) {
    m_Host.Swipe(engine::SwipeDirection::Right);
    m_Host.Swipe(engine::SwipeDirection::Right);
    EXPECT_EQ(Sent(), (std::vector<PlayerMovementType>{R, R}));
}

TEST_F(PlayerInputTest, OnlyTheFirstFingerCounts) {
    InputInjector::TouchDown({200.0f, 200.0f}, 0);
    InputInjector::TouchDown({600.0f, 600.0f}, 1);
    m_Host.Step(1);
    InputInjector::TouchMove({700.0f, 600.0f}, 1);
    m_Host.Step(1);
    EXPECT_TRUE(Sent().empty());
    InputInjector::TouchMove({200.0f, 300.0f}, 0);
    m_Host.Step(1);
    EXPECT_EQ(Sent(), (std::vector<PlayerMovementType>{U}));
}

TEST_F(PlayerInputTest, NothingWhilePlayIsOff) {
    m_Player->CanPlay(false);
    m_Host.Swipe(engine::SwipeDirection::Left);
    EXPECT_TRUE(Sent().empty());
}

// A finger already down when play begins is measured from where it was, not from a stale point far away.
TEST_F(PlayerInputTest, FingerDownBeforePlayStartsFromItsOwnPosition) {
    m_Player->CanPlay(false);
    InputInjector::TouchDown({700.0f, 1500.0f});
    m_Host.Step(1);
    m_Player->CanPlay(true);
    for (int i = 1; i <= 5; ++i) {
        InputInjector::TouchMove({700.0f + 3.0f * i, 1500.0f});
        m_Host.Step(1);
    }
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PlayerInputTest, TutorialTakesOnlyTheExpectedDirectionsInOrder) {
    Kelvo::List<PlayerMovementType> instructions{R, U, L, D};
    m_Player->ForceMovingFollowInstructions(instructions);

    // LEFT while RIGHT is expected moves nothing; RIGHT in the same touch right after it is taken, because
    // the ignored swipe was LEFT.
    Stroke({540.0f, 960.0f}, {{-20.0f, 0.0f}, {20.0f, 0.0f}});
    EXPECT_EQ(Sent(), (std::vector<PlayerMovementType>{R}));
    EXPECT_EQ(instructions.Count(), 3); // the manager's own list shrinks

    m_Host.Swipe(engine::SwipeDirection::Down); // out of order: ignored
    m_Host.Swipe(engine::SwipeDirection::Up);
    m_Host.Swipe(engine::SwipeDirection::Left);
    m_Host.Swipe(engine::SwipeDirection::Down);
    EXPECT_EQ(Sent(), (std::vector<PlayerMovementType>{R, U, L, D}));
    EXPECT_TRUE(m_Input->instructions().empty());

    m_Host.Swipe(engine::SwipeDirection::Left); // the tutorial is over: input is free
    EXPECT_EQ(Sent(), (std::vector<PlayerMovementType>{R, U, L, D, L}));
}

} // namespace
