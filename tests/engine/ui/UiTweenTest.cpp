// UI elements under the tween shortcuts: a panel sliding in by anchored position while its backdrop fades in,
// and a canvas group fading a whole branch, as the game's popups do.
#include "UIFixture.h"

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::test {
namespace {

class UiTweenTest : public UIFixture {};

TEST_F(UiTweenTest, PanelSlidesInByAnchoredPositionWhileItsBackdropFades) {
    Image* backdrop = MakeImage("Shadow", canvas(), {0, 0}, {1080, 1920}, Color(0, 0, 0, 0));
    RectTransform* panel = MakeElement("Container", backdrop->transform(), {0, 1200}, {800, 900});
    bool arrived = false;
    TweenAnchoredPosition(*panel, {0, 0}, 0.7f).SetEase(Ease::Linear).OnComplete([&] { arrived = true; });
    TweenFade(*backdrop, 0.7f, 0.7f).SetEase(Ease::Linear);
    host().StepSeconds(0.35);
    EXPECT_NEAR(panel->anchoredPosition().y, 600.0f, 30.0f);
    EXPECT_NEAR(panel->worldRect().center().y, 960.0f + panel->anchoredPosition().y, 1e-3f);
    EXPECT_NEAR(backdrop->color().a, 0.35f, 0.02f);
    EXPECT_FALSE(arrived);
    host().StepSeconds(0.4);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(panel->anchoredPosition(), glm::vec2(0, 0));
    EXPECT_NEAR(backdrop->color().a, 0.7f, 1e-5f);
}

TEST_F(UiTweenTest, CanvasGroupFadesItsBranch) {
    RectTransform* screen = MakeElement("Screen", canvas(), {0, 0}, {600, 600});
    CanvasGroup* group = screen->gameObject().AddComponent<CanvasGroup>();
    Image* child = MakeImage("Child", *screen, {0, 0}, {100, 100}, Color::White());
    TweenFade(*group, 0.0f, 0.5f);
    host().StepSeconds(0.6);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(CanvasGroup::AlphaAt(child->gameObject()), 0.0f);
}

} // namespace
} // namespace engine::test
