// Character themes and display: the shipped themes, lookup by id, the authoring helpers, the frame routine
// per state, and the revive blink.
#include "PlayFixture.h"

#include "core/Consts.h"
#include "puzzle/player/PlayerThemeConfigures.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace player_test {
namespace {

using Kelvo::Trezmo::Player::PlayerDisplay;
using Kelvo::Trezmo::Player::PlayerMovementType;
using Kelvo::Trezmo::Player::PlayerThemeConfigures;
using Kelvo::Trezmo::Player::PlayerThemeData;
using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

// From S at column 1 a slide to the right ends at column 4. The lower row keeps cells unpainted in
// the tests below, so a death here counts as a loss and not as a win.
const std::vector<std::string> kRoom = {
    "######",
    "#S...#",
    "#....#",
    "######",
};

// Frames("idle1_", 3) gives sprites named idle1_0, idle1_1 and idle1_2. Each call creates new
// sprite objects, so two lists with equal names still compare unequal, because shared pointers
// compare by address.
Sprites Frames(const std::string& prefix, int count) {
    Sprites out;
    for (int i = 0; i < count; ++i) out.push_back(std::make_shared<engine::Sprite>(prefix + std::to_string(i)));
    return out;
}

// The id is part of every sprite name, so a shown name tells both the theme and the animation it
// came from. The three animations differ in length: 3 idle, 2 run and 4 die frames.
PlayerThemeData Theme(int id, int price = 0) {
    PlayerThemeData data;
    data.id = id;
    data.name = "theme" + std::to_string(id);
    data.coinPrice = price;
    data.animationRate = 0.1f;
    data.idleAnimation = Frames("idle" + std::to_string(id) + "_", 3);
    data.runAnimation = Frames("run" + std::to_string(id) + "_", 2);
    data.dieAnimation = Frames("die" + std::to_string(id) + "_", 4);
    return data;
}

TEST(PlayerThemeConfiguresTest, ShippedThemesHaveAFreeFirstThemeAndPricedOthersWithAllTheirFrames) {
    engine::TestHost host; // the clips and sprites come from the game's assets
    auto themes = PlayerThemeConfigures::CreateDefault();
    ASSERT_GE(themes->datas().size(), 4u);
    std::set<int> ids;
    std::set<std::string> names;
    for (const PlayerThemeData& t : themes->datas()) {
        ids.insert(t.id);
        names.insert(t.name);
        EXPECT_GT(t.animationRate, 0.0f) << t.name;
        for (const Sprites* frames : {&t.idleAnimation, &t.runAnimation, &t.dieAnimation}) {
            EXPECT_FALSE(frames->empty()) << t.name;
            // The pointer is tested first, so a missing sprite fails the expectation without being
            // dereferenced.
            for (const auto& sprite : *frames) EXPECT_TRUE(sprite && sprite->valid()) << t.name;
        }
        if (t.id == 0)
            EXPECT_EQ(t.coinPrice, 0);
        else
            EXPECT_GT(t.coinPrice, 0) << t.name;
    }
    // A set drops duplicates, so equal sizes mean that no two themes share an id; the next line
    // does the same for names.
    EXPECT_EQ(ids.size(), themes->datas().size());
    EXPECT_EQ(names.size(), themes->datas().size());
    // The lookup falls back to the first entry for an unknown id, so with id 0 in front that
    // fallback is the free theme.
    EXPECT_EQ(themes->datas().front().id, 0);
}

TEST(PlayerThemeConfiguresTest, LookupByIdFallsBackToTheFirstTheme) {
    PlayerThemeConfigures themes;
    // Id 0 stands last on purpose: looking up 42 must give 3, which tells a fallback to the first
    // entry apart from a fallback to id 0.
    themes.m_Datas = {Theme(3), Theme(5), Theme(0)};
    EXPECT_EQ(themes.GetThemeById(5).id, 5);
    EXPECT_EQ(themes.GetThemeById(0).id, 0);
    EXPECT_EQ(themes.GetThemeById(42).id, 3);
    PlayerThemeConfigures empty;
    EXPECT_TRUE(empty.GetThemeById(0).idleAnimation.empty()); // logged, and nothing to show rather than a crash
}

TEST(PlayerThemeConfiguresTest, AuthoringHelpers) {
    PlayerThemeConfigures one;
    // With a single theme there is nothing to copy to, and the first entry's own price of 30 must
    // survive.
    one.m_Datas = {Theme(7, 30)};
    one.GenerateDefaultData();
    EXPECT_EQ(one.m_Datas[0].coinPrice, 30);

    PlayerThemeConfigures three;
    // All three share id 9, so GenerateThemeId has to renumber them by position, to 0, 1 and 2.
    three.m_Datas = {Theme(9, 0), Theme(9, 5), Theme(9, 5)};
    // Differs from the 0.1 that Theme() sets, so finding 0.25 in the later entries shows it was
    // copied from the first.
    three.m_Datas[0].animationRate = 0.25f;
    three.GenerateThemeId();
    three.GenerateDefaultData();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(three.m_Datas[static_cast<std::size_t>(i)].id, i);
    EXPECT_EQ(three.m_Datas[0].coinPrice, 0);
    for (std::size_t i = 1; i < 3; ++i) {
        const PlayerThemeData& t = three.m_Datas[i];
        EXPECT_EQ(t.coinPrice, 200);
        EXPECT_EQ(t.animationRate, 0.25f);
        // Equality here means the very same sprite objects: the three themes had equal frame names
        // from the start, but separate sprites.
        EXPECT_EQ(t.runAnimation, three.m_Datas[0].runAnimation);
        EXPECT_EQ(t.dieAnimation, three.m_Datas[0].dieAnimation);
        EXPECT_NE(t.idleAnimation, three.m_Datas[0].idleAnimation); // kept its own
    }
}

class DisplayTest : public PlayFixture {
protected:
    const std::shared_ptr<engine::Sprite>& Shown() const { return display->m_Renderer->sprite(); }
    // The names of the sprites shown frame by frame over `seconds` ("" for none), each run counted once.
    std::vector<std::string> ShownOver(double seconds) {
        // Starting with the sprite already on show records a change made before the first step,
        // and keeps out.back() valid.
        std::vector<std::string> out{Name(Shown())};
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            Step();
            // Only neighbouring repeats are merged, so a looping animation lists its names again:
            // a, b, a, b.
            if (Name(Shown()) != out.back()) out.push_back(Name(Shown()));
        }
        return out;
    }
    static std::string Name(const std::shared_ptr<engine::Sprite>& sprite) { return sprite ? sprite->name() : ""; }
};

TEST_F(DisplayTest, AFreshInstallationShowsThemeZero) {
    ASSERT_TRUE(StartLevel(kRoom));
    EXPECT_EQ(display->data().id, 0);
    EXPECT_EQ(display->state(), PlayerDisplay::State::IDLE);
    // Start-up runs a varying number of frames, so any idle frame of the theme is accepted, not
    // just the first.
    const Sprites idle = manager->playerThemeConfigures()->GetThemeById(0).idleAnimation;
    EXPECT_NE(std::find(idle.begin(), idle.end(), Shown()), idle.end());
}

TEST_F(DisplayTest, AnUnknownSelectedIdShowsTheFirstTheme) {
    // Set before the level starts, because the display takes its theme from this preference during
    // start-up.
    engine::PlayerPrefs::SetInt(Kelvo::Trezmo::Consts::PREFS_SELECTED_PLAYER_ID, 77);
    ASSERT_TRUE(StartLevel(kRoom));
    EXPECT_EQ(display->data().id, manager->playerThemeConfigures()->datas().front().id);
}

TEST_F(DisplayTest, IdleIsNotRestartedWhileIdleButANewThemeRestartsAtOnce) {
    ASSERT_TRUE(StartLevel(kRoom));
    display->SetTheme(Theme(1));
    EXPECT_EQ(Shown(), display->data().idleAnimation[0]);
    const auto second = display->data().idleAnimation[1];
    // Moves off frame 0 first, since a restart would be invisible there. Twelve frames are 0.2 s,
    // twice the theme's 0.1.
    for (int frame = 0; frame < 12 && Shown() != second; ++frame) Step();
    ASSERT_EQ(Shown(), second);
    display->AnimateIdle(false);
    EXPECT_EQ(Shown(), second);

    // The theme must be in the list before UpdateTheme, or the lookup of 8 could fall back to the
    // first entry.
    manager->playerThemeConfigures()->m_Datas.push_back(Theme(8));
    engine::PlayerPrefs::SetInt(Kelvo::Trezmo::Consts::PREFS_SELECTED_PLAYER_ID, 8);
    player->UpdateTheme();
    EXPECT_EQ(display->data().id, 8);
    EXPECT_EQ(Shown(), display->data().idleAnimation[0]);
}

TEST_F(DisplayTest, RunFramesLoopWhileSliding) {
    ASSERT_TRUE(StartLevel({"#############################", "#S..........................#",
                            "#############################"}));
    display->SetTheme(Theme(2));
    movement->m_Speed = 250.0f; // 27 cells at 5 cells a second: long enough to see the frames cycle
    player->MoveDirection(PlayerMovementType::RIGHT);
    Step(2);
    EXPECT_EQ(display->state(), PlayerDisplay::State::RUNNING);
    std::vector<std::string> seen = ShownOver(0.5);
    // Guards the resize below, which would pad a shorter list with empty names.
    ASSERT_GE(seen.size(), 4u);
    seen.resize(4);
    EXPECT_EQ(seen, (std::vector<std::string>{"run2_0", "run2_1", "run2_0", "run2_1"}));
}

TEST_F(DisplayTest, TheDeathFramesPlayOnceAndLeaveTheCharacterInvisible) {
    ASSERT_TRUE(StartLevel(kRoom));
    display->SetTheme(Theme(4));
    player->Die();
    // No step runs between Die and the first sample, so die4_0 must show at once. The 1.5 s go
    // well past the four frames, so a loop would add names after the final "".
    EXPECT_EQ(ShownOver(1.5), (std::vector<std::string>{"die4_0", "die4_1", "die4_2", "die4_3", ""}));
}

TEST_F(DisplayTest, ARevivedCharacterBlinksUntilItSlides) {
    ASSERT_TRUE(StartLevel(kRoom));
    manager->KillPlayer();
    Step();
    manager->Continue();
    // Sampled every 0.2 s, from 0.2 to 1.0 s after the revive; the second red shows that the cycle
    // starts over.
    const engine::Color colours[] = {engine::Color::Red(), engine::Color::Green(), engine::Color::Blue(),
                                     engine::Color::White(), engine::Color::Red()};
    for (const engine::Color& expected : colours) {
        host->StepSeconds(0.2);
        const engine::Color c = display->m_Renderer->color();
        // Within a frame of each 0.2 s step's end (the default ease moves fastest at the start of a step).
        EXPECT_NEAR(c.r, expected.r, 0.25f);
        EXPECT_NEAR(c.g, expected.g, 0.25f);
        EXPECT_NEAR(c.b, expected.b, 0.25f);
    }
    player->MoveDirection(PlayerMovementType::RIGHT);
    Step(2);
    EXPECT_EQ(display->m_Renderer->color(), engine::Color::White());
    // Longer than one 0.2 s colour step, so a blink still running would have tinted the sprite
    // again by now.
    host->StepSeconds(0.3);
    EXPECT_EQ(display->m_Renderer->color(), engine::Color::White());
}

} // namespace
} // namespace player_test
