// The event system: drags that take a press from a button, selection with submit and cancel, pointers over
// the UI, sliders and toggles, and the scenario script's click and dump of UI objects.
#include "UIFixture.h"

#include "engine/host/ScenarioRunner.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <sstream>
#include <vector>

namespace engine::test {
namespace {

// Records the selection and navigation events it gets.
class EventLog : public UIBehaviour {
public:
    // The mask has one bit for each of the four handlers overridden below; change the two
    // together.
    unsigned handledEvents() const override {
        return EventBit(UIEventType::Select) | EventBit(UIEventType::Deselect) | EventBit(UIEventType::Submit) |
               EventBit(UIEventType::Cancel);
    }
    void OnSelect(BaseEventData&) override { events.push_back(gameObject().name + " select"); }
    void OnDeselect(BaseEventData&) override { events.push_back(gameObject().name + " deselect"); }
    void OnSubmit(BaseEventData&) override { events.push_back(gameObject().name + " submit"); }
    void OnCancel(BaseEventData&) override { events.push_back(gameObject().name + " cancel"); }
    // Each log refers to the same list, so events from several objects stand in the order they
    // came, which the selection test compares.
    std::vector<std::string>& events = Shared();
    static std::vector<std::string>& Shared() {
        static std::vector<std::string> all;
        return all;
    }
};

class EventSystemTest : public UIFixture {
protected:
    // The shared list is static and outlives a test, so it is emptied before each one.
    EventSystemTest() { EventLog::Shared().clear(); }
};

TEST_F(EventSystemTest, DragInAScrollViewTakesThePressFromTheButtonUnderTheFinger) {
    Image* view = MakeImage("List", canvas(), {0, 0}, {600, 1000}, Color::Clear());
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    RectTransform* content = RectTransform::Create("Content", &view->transform());
    // The content is as wide as the view and hangs from its top edge. It is 3000 high in a view of
    // 1000, which leaves room to scroll up by the 250 of the drag.
    content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 3000}, {0, 0});
    scroll->SetContent(content);
    Button* item = MakeButton("Item", *content, {0, -200}, {500, 150});
    int clicks = 0;
    item->SetOnClick([&] { ++clicks; });
    const glm::vec2 at = CenterOf(*item);
    host().Drag(at, at + glm::vec2(0, 250), 5);
    EXPECT_EQ(clicks, 0) << "a drag is not a click";
    EXPECT_GT(content->anchoredPosition().y, 200.0f);
    EXPECT_FALSE(item->IsPressed());
    // Ends any motion left over from the drag, so the item is still where CenterOf finds it when
    // the tap arrives.
    scroll->StopMovement();
    host().Tap(CenterOf(*item));
    EXPECT_EQ(clicks, 1) << "a tap on the moved item still is";
}

TEST_F(EventSystemTest, SubmitAndCancelGoToTheSelection) {
    Button* ok = MakeButton("Ok", canvas(), {0, 300}, {300, 120});
    ok->gameObject().AddComponent<EventLog>();
    Button* other = MakeButton("Other", canvas(), {0, -300}, {300, 120});
    other->gameObject().AddComponent<EventLog>();
    int okClicks = 0;
    ok->SetOnClick([&] { ++okClicks; });
    // Pressed before anything is selected, so it must neither click nor add to the log.
    host().PressKey(Key::Return);
    EXPECT_EQ(okClicks, 0) << "nothing selected, nothing submitted";
    m_EventSystem->SetSelectedGameObject(&ok->gameObject());
    host().PressKey(Key::Return);
    EXPECT_EQ(okClicks, 1);
    // Cancel leaves the selection alone: the log shows "Ok deselect" only after it, when the tap
    // moves the selection.
    host().PressKey(Key::Escape);
    host().Tap(CenterOf(*other)); // a tap on a selectable selects it
    EXPECT_EQ(m_EventSystem->currentSelectedGameObject(), &other->gameObject());
    host().Tap({540, 60}); // nothing there: the selection is cleared
    EXPECT_EQ(m_EventSystem->currentSelectedGameObject(), nullptr);
    // The old object hears that it lost the selection before the new one hears that it gained it.
    EXPECT_EQ(EventLog::Shared(), (std::vector<std::string>{"Ok select", "Ok submit", "Ok cancel", "Ok deselect",
                                                             "Other select", "Other deselect"}));
}

TEST_F(EventSystemTest, PointerOverUiOnlyWhereARaycastTargetIs) {
    Image* panel = MakeImage("Panel", canvas(), {0, 0}, {400, 400}, Color::White());
    InputInjector::TouchDown({540, 960});
    host().Step();
    EXPECT_TRUE(m_EventSystem->IsPointerOverGameObject());
    EXPECT_TRUE(m_EventSystem->IsPointerOverGameObject(0));
    // The single touch has id 0, and no pointer 3 is down.
    EXPECT_FALSE(m_EventSystem->IsPointerOverGameObject(3));
    panel->SetRaycastTarget(false);
    // Asked again without a Step, so the answer must follow the panel's present flag and not a
    // result kept from the last frame.
    EXPECT_FALSE(m_EventSystem->IsPointerOverGameObject());
    InputInjector::TouchUp({540, 960});
    host().Step();
}

TEST_F(EventSystemTest, SliderFollowsTheFingerInWholeNumbers) {
    Image* track = MakeImage("Volume", canvas(), {0, 0}, {800, 60}, Color::Black());
    auto* slider = track->gameObject().AddComponent<Slider>();
    RectTransform* area = RectTransform::Create("Fill Area", &track->transform());
    area->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* fill = RectTransform::Create("Fill", area);
    // With no size of its own, the fill is exactly as wide as its anchors span, so its width can
    // be checked as a share of the 800 wide track.
    fill->SetSizeDelta({0, 0});
    slider->SetFillRect(fill);
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    // Added after the range and whole numbers are set, so the list holds only changes made by the
    // drags and by SetValue.
    slider->onValueChanged().AddListener([&](float v) { values.push_back(v); });
    // The track runs from x 140 to 940: down at 30 %, dragged to 76 %, then far past the end.
    host().Drag({380, 960}, {748, 960}, 2);
    EXPECT_EQ(slider->value(), 8.0f);
    host().Drag({748, 960}, {2000, 960}, 1);
    EXPECT_EQ(slider->value(), 10.0f);
    // The first drag visits x 380, 564 and 748, which are 0.3, 0.53 and 0.76 of the track and
    // round to 3, 5 and 8. The second starts at 748, still 8, so nothing is reported until x 2000
    // is held to the maximum of 10.
    EXPECT_EQ(values, (std::vector<float>{3, 5, 8, 10})); // the drag passes x 564 on its way
    EXPECT_NEAR(fill->worldRect().width, 800.0f, 1e-3f) << "the fill spans the filled part";
    slider->SetValue(2.6f);
    EXPECT_EQ(slider->value(), 3.0f);
    // 2.6 rounds to 3, and 3 / 10 of 800 is 240.
    EXPECT_NEAR(fill->worldRect().width, 240.0f, 1e-3f);
}

TEST_F(EventSystemTest, ToggleFlipsOnClickAndShowsItsCheck) {
    Image* box = MakeImage("Music", canvas(), {0, 0}, {100, 100}, Color::White());
    auto* toggle = box->gameObject().AddComponent<Toggle>();
    // The check lies over the centre of the box, where the taps land, so a click there must still
    // reach the toggle on the parent.
    Image* check = MakeImage("Check", box->transform(), {0, 0}, {60, 60}, Color::Green());
    toggle->SetGraphic(check);
    std::vector<bool> states;
    toggle->onValueChanged().AddListener([&](bool on) { states.push_back(on); });
    host().Tap(CenterOf(*box));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    host().Tap(CenterOf(*box));
    EXPECT_TRUE(check->enabled());
    // The toggle starts out on, so the first tap reports false and the second true.
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
}

TEST_F(EventSystemTest, ScenarioScriptClicksButtonsAndDumpsUiObjects) {
    Button* play = MakeButton("Play", canvas(), {0, 0}, {300, 120});
    Text* level = MakeElement("LevelText", canvas(), {0, 700}, {400, 100})->gameObject().AddComponent<Text>();
    Image* shadow = MakeImage("Shadow", canvas(), {0, 0}, {1080, 1920}, Color(0, 0, 0, 0.7f));
    shadow->SetRaycastTarget(false);
    play->SetOnClick([&] {
        level->SetText("Level 2");
        shadow->SetEnabled(false);
    });
    std::ostringstream out, err;
    ScenarioRunner runner(host(), out, err);
    // The order of the script matters: the click changes the text and hides the shadow, and each
    // expect reads the dump before it. The last line names a button that does not exist, so the
    // run is meant to fail there.
    const int code = runner.RunText("click Play\n"
                                    "dump object LevelText\n"
                                    "expect text == \"Level 2\"\n"
                                    "expect anchoredPosition.y == 700\n"
                                    "dump object Shadow\n"
                                    "expect image.enabled == false\n"
                                    "expect image.color.a == 0.7\n"
                                    "expect image.sprite == null\n"
                                    "click Missing\n");
    EXPECT_EQ(code, ScenarioRunner::kFailed) << err.str();
    EXPECT_NE(err.str().find(":9:"), std::string::npos) << "only the last line failed: " << err.str();
    EXPECT_NE(out.str().find("\"text\":\"Level 2\""), std::string::npos) << out.str();
}

} // namespace
} // namespace engine::test
