// Buttons: replaced listeners, clicks only on a release over the button, interactable states, pressed tint,
// and pressing by name for scenario scripts.
#include "UIFixture.h"

#include "engine/host/Clickables.h"
#include "engine/host/ObjectProviders.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>
#include <vector>

namespace engine::test {
namespace {

// Presses buttons with injected touches or by name, then checks which listeners ran and which tint
// the graphic carries. The tests build their elements on the canvas that UIFixture provides. An
// injected touch is followed by host().Step() before its effect is read, while host().Tap covers a
// whole press and release. A parameterized suite plays one gesture against a table of button
// states, and the last test reads UI objects back as JSON.
class ButtonTest : public UIFixture {};

TEST_F(ButtonTest, ReplacedListenersRunOnlyTheNewOne) {
    Button* button = MakeButton("Play", canvas(), {0, 0}, {300, 120});
    std::vector<std::string> calls;
    button->onClick().AddListener([&] { calls.push_back("first"); });
    button->SetOnClick([&] { calls.push_back("second"); });
    // SetOnClick replaces what is there, including a listener that came in through AddListener, so
    // one tap gives just "third".
    button->SetOnClick([&] { calls.push_back("third"); }); // wiring again must not stack
    host().Tap(CenterOf(*button));
    EXPECT_EQ(calls, std::vector<std::string>{"third"});
}

TEST_F(ButtonTest, ListenerThatRewiresItsButtonTakesEffectFromTheNextClick) {
    Button* button = MakeButton("Pay", canvas(), {0, 0}, {300, 120});
    std::vector<int> calls;
    button->SetOnClick([&] {
        calls.push_back(1);
        // Swaps the listener while it is running. The new one must wait for the next click, so the
        // first tap adds 1 alone and the second adds 2 alone.
        button->SetOnClick([&] { calls.push_back(2); });
    });
    host().Tap(CenterOf(*button));
    host().Tap(CenterOf(*button));
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

struct ClickCase {
    const char* name;
    std::function<void(Button&, CanvasGroup&)> setup;
    bool releaseOutside;
    int clicks;
};

// GoogleTest finds this overload by argument type and prints the case's name in messages instead
// of the struct's raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ButtonClicks : public ButtonTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClicks, ClickOnlyOnReleaseOverAnInteractableButton) {
    const ClickCase& c = GetParam();
    RectTransform* panel = MakeElement("Panel", canvas(), {0, 0}, {1000, 1000});
    CanvasGroup* group = panel->gameObject().AddComponent<CanvasGroup>();
    Button* button = MakeButton("Play", *panel, {0, 0}, {300, 120});
    int clicks = 0;
    button->SetOnClick([&] { ++clicks; });
    // Applied before the touch goes down, so the case's state holds for the whole gesture.
    c.setup(*button, *group);
    const glm::vec2 at = CenterOf(*button);
    InputInjector::TouchDown(at);
    host().Step();
    // The button reaches 60 above its centre and 150 to each side, so 400 up is outside while 5
    // sideways is still over it.
    const glm::vec2 end = c.releaseOutside ? at + glm::vec2(0, 400) : at + glm::vec2(5, 0);
    InputInjector::TouchMove(end);
    host().Step();
    InputInjector::TouchUp(end);
    host().Step();
    EXPECT_EQ(clicks, c.clicks);
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonClicks,
    ::testing::Values(ClickCase{"ReleasedInside", [](Button&, CanvasGroup&) {}, false, 1},
                      ClickCase{"ReleasedOutside", [](Button&, CanvasGroup&) {}, true, 0},
                      ClickCase{"NotInteractable", [](Button& b, CanvasGroup&) { b.SetInteractable(false); }, false, 0},
                      ClickCase{"GroupNotInteractable", [](Button&, CanvasGroup& g) { g.SetInteractable(false); }, false, 0},
                      ClickCase{"Disabled", [](Button& b, CanvasGroup&) { b.SetEnabled(false); }, false, 0}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, PressedAndDisabledTintTheTargetGraphic) {
    Button* button = MakeButton("Play", canvas(), {0, 0}, {300, 120});
    Graphic* target = button->targetGraphic();
    ASSERT_NE(target, nullptr);
    InputInjector::TouchDown(CenterOf(*button));
    host().Step();
    EXPECT_EQ(target->tintColor(), button->colors().pressedColor);
    InputInjector::TouchUp(CenterOf(*button));
    host().Step();
    EXPECT_NE(target->tintColor(), button->colors().pressedColor);
    button->SetInteractable(false);
    // There is no Step in between, so SetInteractable has to apply the disabled tint at once.
    EXPECT_EQ(target->tintColor(), button->colors().disabledColor);
}

TEST_F(ButtonTest, ClickByNamePressesOnlyAnActiveInteractableButton) {
    Button* button = MakeButton("btn_close", canvas(), {0, 0}, {300, 120});
    // Covered by a panel: a press by name reaches the button all the same.
    MakeImage("Cover", canvas(), {0, 0}, {600, 600}, Color::Black());
    int clicks = 0;
    button->SetOnClick([&] { ++clicks; });
    EXPECT_TRUE(Clickables::Click("btn_close"));
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    EXPECT_FALSE(Clickables::Click("btn_close"));
    EXPECT_TRUE(host().LogContains("not interactable"));
    // Made interactable again first, so that the next refusal can come only from the inactive
    // object.
    button->SetInteractable(true);
    button->gameObject().SetActive(false);
    EXPECT_FALSE(Clickables::Click("btn_close"));
    EXPECT_FALSE(Clickables::Click("no_such_button"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DumpDescribesTextImageAndAnchoredPosition) {
    Image* img = MakeImage("Badge", canvas(), {12, -40}, {100, 100}, Color(1.0f, 0.5f, 0.0f, 0.7f));
    Text* label = MakeElement("Label", canvas(), {0, 0}, {300, 80})->gameObject().AddComponent<Text>();
    label->SetText("Level 12");
    nlohmann::ordered_json imageDump, textDump;
    ObjectProviders::Fill(img->gameObject(), imageDump);
    ObjectProviders::Fill(label->gameObject(), textDump);
    EXPECT_EQ(imageDump["image"]["enabled"], true);
    // The float 0.7f widened to double is about 0.699999988, which does not equal the double 0.7,
    // so the dump has to write the short decimal value.
    EXPECT_EQ(imageDump["image"]["color"]["a"], 0.7);
    EXPECT_EQ(imageDump["image"]["sprite"], nullptr);
    EXPECT_EQ(imageDump["anchoredPosition"]["x"], 12.0);
    EXPECT_EQ(imageDump["anchoredPosition"]["y"], -40.0);
    EXPECT_EQ(textDump["text"], "Level 12");
}

} // namespace
} // namespace engine::test
