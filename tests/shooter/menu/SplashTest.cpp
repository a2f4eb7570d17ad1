// The splash: one step of its bar a second, the menu (build index 1) after three seconds.
#include "MenuStage.h"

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
