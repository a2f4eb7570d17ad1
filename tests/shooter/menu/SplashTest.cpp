// The splash: one step of its bar a second, the menu (build index 1) after three seconds; the game's build list.
#include "MenuStage.h"

#include "content/BuildList.h"

#include "engine/time/Time.h"
#include "engine/ui/Slider.h"

namespace shooter_test {
namespace {

class Splash : public MenuStage {};

TEST_F(Splash, FillsItsBarInThreeSecondsThenOpensTheMenu) {
    ASSERT_TRUE(host().LoadScene(content::kShooterSplashScene));
    host().Step();
    auto* bar = Find("SplashProgress")->GetComponent<engine::Slider>();
    struct Step {
        double until;
        float value;
    };
    for (const Step& s : {Step{0.9, 0.0f}, Step{1.1, 1.0f}, Step{1.9, 1.0f}, Step{2.1, 2.0f}, Step{2.9, 2.0f}}) {
        host().StepSeconds(s.until - engine::Time::timeSinceLevelLoad());
        EXPECT_EQ(bar->value(), s.value) << s.until;
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), content::kShooterSplashScene) << s.until;
    }
    host().StepSeconds(0.2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), content::kShooterMenuScene);
    EXPECT_EQ(engine::SceneManager::BuildIndexOf(content::kShooterMenuScene), 1);
}

} // namespace
} // namespace shooter_test


namespace shooter_test {
namespace {

// The shooter's own rules load the menu by index (1) and its levels at 2..7; the splash follows at 9.
TEST(ShooterBuildList, TheGamesListPutsTheMenuAtOneAndTheSplashAtNine) {
    engine::TestHost host;
    content::RegisterBuildList();
    EXPECT_EQ(engine::SceneManager::BuildIndexOf("Home"), 0);
    EXPECT_EQ(engine::SceneManager::BuildIndexOf(content::kShooterMenuScene), 1);
    for (int level = 1; level <= 6; ++level)
        EXPECT_EQ(engine::SceneManager::BuildIndexOf("level" + std::to_string(level)), level + 1);
    EXPECT_EQ(engine::SceneManager::BuildIndexOf("levelInfinite"), 8);
    EXPECT_EQ(engine::SceneManager::BuildIndexOf(content::kShooterSplashScene), 9);
}

} // namespace
} // namespace shooter_test
