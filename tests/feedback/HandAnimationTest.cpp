// The tutorial hand: resting state, the four demonstrations and their 3.1 s repetition, switching and hiding.
#include "feedback/HandAnimation.h"

#include "engine/host/TestHost.h"
#include "engine/object/Objects.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Kelvo::Trezmo::Player::PlayerMovementType;
using Kelvo::Trezmo::Tutorial::HandAnimation;

// Plays the hand's demonstrations in a headless host and samples its position, rotation, alpha and
// trail at chosen moments. The scene puts the hand under an offset parent, with a looping trail as
// its child. The fixture loads that scene, steps once and calls Configure before a test starts a
// demonstration, and the tests then move time on by seconds and read the live objects through
// short accessors.
void BuildHandScene(engine::Scene&) {
    engine::GameObject* parent = engine::CreateGameObject("Level");
    parent->transform().SetPosition({3.0f, 2.0f, 0.0f}); // local coordinates are the parent's
    engine::GameObject* hand = engine::CreateGameObject("Hand");
    hand->transform().SetParent(&parent->transform(), false);
    hand->AddComponent<engine::SpriteRenderer>()->SetSprite("sprites/ui/hand.svg");
    auto* trail = engine::CreateGameObject("Trail")->AddComponent<engine::ParticleSystem>();
    trail->transform().SetParent(&hand->transform(), false);
    // With looping on, the trail plays until something stops it instead of ending after its 0.05
    // s, so isPlaying tells whether the hand has switched it off.
    trail->settings().loop = true;
    trail->settings().duration = 0.05f;
    hand->AddComponent<HandAnimation>()->m_TrailParticle = trail;
}

class HandAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The build list is static and outlives a test, so it is emptied both here and in
        // TearDown.
        engine::SceneManager::ClearBuildList();
        engine::SceneManager::AddToBuildList("Hand", BuildHandScene);
        m_Host.emplace();
        ASSERT_TRUE(m_Host->LoadScene("Hand"));
        m_Host->Step();
        Hand().Configure();
    }
    void TearDown() override {
        // The host goes first, while the scene list it loaded from still stands; the optional
        // makes that moment explicit.
        m_Host.reset();
        engine::SceneManager::ClearBuildList();
    }
    // The hand is looked up anew on each call and dereferenced unchecked, so the scene has to be
    // loaded first.
    HandAnimation& Hand() { return *engine::FindObjectOfType<HandAnimation>(); }
    engine::Transform& T() { return Hand().transform(); }
    float Alpha() { return Hand().GetComponent<engine::SpriteRenderer>()->color().a; }
    bool Trail() { return Hand().m_TrailParticle->isPlaying(); }
    // The place is local: under the parent at (3, 2) the resting hand is at (3, -4.5) in the
    // world.
    void ExpectResting() {
        EXPECT_EQ(T().localPosition(), glm::vec3(0.0f, -6.5f, 0.0f));
        EXPECT_EQ(T().localRotation(), 0.0f);
        EXPECT_EQ(Alpha(), 0.0f);
        EXPECT_FALSE(Trail());
    }

    std::optional<engine::TestHost> m_Host;
};

TEST_F(HandAnimationTest, ConfigureRestsTheHandInvisibleBelowTheLevel) {
    ExpectResting();
    EXPECT_FALSE(engine::TweenManager::Get().IsPlaying(HandAnimation::HAND_MOVING_SEQ));
}

// One demonstration and what it should show. Start and end are local to the parent, and the name
// becomes the suffix of the test's name.
struct Demo {
    const char* name;
    PlayerMovementType direction;
    glm::vec3 start;
    glm::vec3 end;
    float rotation;
};

class Demonstrations : public HandAnimationTest, public ::testing::WithParamInterface<Demo> {};

TEST_P(Demonstrations, PauseFadeInSlideFadeOutAndRepeatEvery3Point1Seconds) {
    const Demo& d = GetParam();
    Hand().AnimateByDirection(d.direction);
    EXPECT_EQ(T().localPosition(), d.start);
    EXPECT_EQ(T().localRotation(), d.rotation);

    // The steps add up to samples at 0.9, 1.2, 2.8, 3.2 and 4.3 s, each kept clear of the changes
    // at 1.0 and 3.1 s so that a frame more or less does not matter.
    m_Host->StepSeconds(0.9); // the one-second pause: invisible, no trail
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(Trail());
    EXPECT_EQ(T().localPosition(), d.start);

    m_Host->StepSeconds(0.3); // fading in at the start point, trail on
    EXPECT_TRUE(Trail());
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_EQ(T().localPosition(), d.start);

    m_Host->StepSeconds(1.6); // 2.8 s: the slide has ended, the fade out begins
    EXPECT_NEAR(glm::distance(T().localPosition(), d.end), 0.0f, 1e-4f);
    EXPECT_GT(Alpha(), 0.8f);

    m_Host->StepSeconds(0.4); // 3.2 s: the second repetition's pause
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(Trail());
    // 4.3 s less one repetition of 3.1 s is 1.2 s, the same point of the cycle as the second
    // sample, so the same state is expected.
    m_Host->StepSeconds(1.1); // 4.3 s: back at the start, fading in again
    EXPECT_EQ(T().localPosition(), d.start);
    EXPECT_TRUE(Trail());
    EXPECT_EQ(T().localRotation(), d.rotation);
}

INSTANTIATE_TEST_SUITE_P(
    HandAnimation, Demonstrations,
    ::testing::Values(Demo{"right", PlayerMovementType::RIGHT, {-1, -6.5f, 0}, {1, -6.5f, 0}, 0},
                      Demo{"left", PlayerMovementType::LEFT, {1, -6.5f, 0}, {-1, -6.5f, 0}, 0},
                      Demo{"up", PlayerMovementType::UP, {0.5f, -6.5f, 0}, {0.5f, -5.5f, 0}, 90},
                      Demo{"down", PlayerMovementType::DOWN, {0.5f, -5.5f, 0}, {0.5f, -6.5f, 0}, 90}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HandAnimationTest, NoneStopsTheTrailButLeavesTheDemonstrationRunning) {
    Hand().AnimateByDirection(PlayerMovementType::RIGHT);
    m_Host->StepSeconds(1.5);
    ASSERT_TRUE(Trail());
    const float x = T().localPosition().x;
    Hand().AnimateByDirection(PlayerMovementType::NONE);
    EXPECT_FALSE(Trail());
    // This reaches 2.0 s, still inside the first repetition, so the hand has not jumped back to
    // its start at x = -1 and x must have grown.
    m_Host->StepSeconds(0.5);
    EXPECT_GT(T().localPosition().x, x);
    EXPECT_TRUE(engine::TweenManager::Get().IsPlaying(HandAnimation::HAND_MOVING_SEQ));
}

TEST_F(HandAnimationTest, SwitchingMidFadeJumpsInvisiblyToTheNewStartAndPausesAgain) {
    Hand().AnimateByDirection(PlayerMovementType::LEFT);
    m_Host->StepSeconds(1.15); // fading in
    ASSERT_GT(Alpha(), 0.0f);
    Hand().AnimateByDirection(PlayerMovementType::UP);
    // No step lies between the call and these checks, so the switch has to apply at once.
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(Trail());
    EXPECT_EQ(T().localPosition(), glm::vec3(0.5f, -6.5f, 0.0f));
    EXPECT_EQ(T().localRotation(), 90.0f);
    // Had the old demonstration kept running it would now be 2.05 s in, visible and sliding, which
    // the checks below would catch.
    m_Host->StepSeconds(0.9);
    EXPECT_EQ(Alpha(), 0.0f); // the new one-second pause
    EXPECT_EQ(T().localPosition(), glm::vec3(0.5f, -6.5f, 0.0f));
}

TEST_F(HandAnimationTest, HideDuringAMoveRestsTheHand) {
    Hand().AnimateByDirection(PlayerMovementType::DOWN);
    m_Host->StepSeconds(2.0);
    ASSERT_TRUE(Trail());
    Hand().Hide();
    ExpectResting();
    // A sequence that survived Hide would move or show the hand again during this second.
    m_Host->StepSeconds(1.0);
    ExpectResting();
}

} // namespace
