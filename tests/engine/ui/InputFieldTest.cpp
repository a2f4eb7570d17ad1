// Input fields: focus by tap, typing and deleting through the input's text, value-changed and end-edit,
// content types and the character limit.
#include "UIFixture.h"

#include "engine/host/ScenarioRunner.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/InputField.h"

#include <SDL.h>

#include <map>
#include <sstream>
#include <vector>

namespace engine::test {
namespace {

// Drives input fields from outside, with injected taps, keys and text, and reads the outcome from
// the fields, the event system and SDL. The order matters throughout: a tap gives focus,
// InputInjector::Text queues characters, and host().Step() runs the frame in which the field takes
// them, while Tap and PressKey are followed directly by checks. This fixture has one labelled
// field and collects both of its events in vectors, so a test can compare the whole sequence. A
// table checks the static character filter without a host, and a second fixture lays out three
// fields for focus moves.
class InputFieldTest : public UIFixture {
protected:
    InputFieldTest() {
        Image* box = MakeImage("Email", canvas(), {0, 200}, {700, 120}, Color::White());
        m_Field = box->gameObject().AddComponent<InputField>();
        RectTransform* textRect = RectTransform::Create("Text", &box->transform());
        // Stretched over the box with a size delta of -40, the label is 660 wide in the 700 box,
        // 20 units in from each side.
        textRect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, 0}, {0, 0});
        m_Label = textRect->gameObject().AddComponent<Text>();
        m_Label->SetAlignment(TextAnchor::MiddleLeft);
        m_Field->SetTextComponent(m_Label);
        m_Field->onValueChanged().AddListener([this](const std::string& s) { m_Changes.push_back(s); });
        m_Field->onEndEdit().AddListener([this](const std::string& s) { m_Ends.push_back(s); });
    }

    InputField* m_Field = nullptr;
    Text* m_Label = nullptr;
    // Both lists grow for the whole test and are not cleared between steps, so expectations
    // contain every event raised so far.
    std::vector<std::string> m_Changes;
    std::vector<std::string> m_Ends;
};

TEST_F(InputFieldTest, TypingBackspaceAndTypingAgainRaisesValueChangedEachTime) {
    // Sent before any tap. The expected change list further down starts with "a", so this "x" must
    // not raise an event either.
    InputInjector::Text("x");
    host().Step();
    EXPECT_EQ(m_Field->text(), "") << "typing reaches only a focused field";
    host().Tap(CenterOf(*m_Field));
    ASSERT_TRUE(m_Field->isFocused());
    InputInjector::Text("abc");
    host().Step();
    host().PressKey(Key::Backspace);
    InputInjector::Text("d");
    host().Step();
    EXPECT_EQ(m_Field->text(), "abd");
    EXPECT_EQ(m_Label->text(), "abd");
    // One injected string of three characters raises three events, one per character, and
    // Backspace raises its own with the shortened text.
    EXPECT_EQ(m_Changes, (std::vector<std::string>{"a", "ab", "abc", "ab", "abd"}));
    EXPECT_EQ(m_Field->caretPosition(), 3);
    EXPECT_TRUE(m_Ends.empty());
}

TEST_F(InputFieldTest, EnterOrATapElsewhereEndsTheEdit) {
    host().Tap(CenterOf(*m_Field));
    InputInjector::Text("hi");
    host().Step();
    host().PressKey(Key::Return);
    EXPECT_FALSE(m_Field->isFocused());
    // Exactly one end-edit: Return must not raise a second one when focus is dropped.
    EXPECT_EQ(m_Ends, std::vector<std::string>{"hi"});
    host().Tap(CenterOf(*m_Field));
    EXPECT_TRUE(m_Field->isFocused());
    host().Tap({540, 100}); // nothing there
    EXPECT_FALSE(m_Field->isFocused());
    // The second edit ends with nothing typed, and the event still comes, carrying the unchanged
    // text.
    EXPECT_EQ(m_Ends, (std::vector<std::string>{"hi", "hi"}));
}

// Traced: Home puts the caret at 0, the two Deletes leave "llo", and "ha" goes in at the front to
// give "hallo". The caret then stands at 2, after two one-byte letters, so this value is the same
// counted in bytes or in characters.
TEST_F(InputFieldTest, HomeAndDeleteEditAtTheStartOfTheText) {
    host().Tap(CenterOf(*m_Field));
    InputInjector::Text("héllo");
    host().Step();
    host().PressKey(Key::Home);
    host().PressKey(Key::Delete);
    host().PressKey(Key::Delete); // the two-byte é goes whole
    InputInjector::Text("ha");
    host().Step();
    EXPECT_EQ(m_Field->text(), "hallo");
    EXPECT_EQ(m_Field->caretPosition(), 2);
}

TEST_F(InputFieldTest, CharacterLimitAndContentTypeFilterTypingAndSetText) {
    m_Field->SetContentType(InputField::ContentType::IntegerNumber);
    m_Field->SetCharacterLimit(4);
    host().Tap(CenterOf(*m_Field));
    // The minus is allowed at the start, "a" and "." are dropped without using up the limit, and
    // "-123" fills the four places, so "4" and "5" are dropped too.
    InputInjector::Text("-1a2.345");
    host().Step();
    EXPECT_EQ(m_Field->text(), "-123");
    // Text set from code is cut to its first four characters rather than refused.
    m_Field->SetText("98765");
    EXPECT_EQ(m_Field->text(), "9876");
}

TEST_F(InputFieldTest, CaretShowsAfterTheLastCharacterAndBlinks) {
    m_Field->SetCaretColor(Color::Red());
    host().Tap(CenterOf(*m_Field));
    InputInjector::Text("ab");
    host().Step();
    const Rect caret = m_Label->CaretRect(m_Field->caretPosition());
    // CaretRect(0) is the place before the first letter, so this shows that the caret moved with
    // the typing and did not stay at the left edge.
    EXPECT_GT(caret.x, m_Label->CaretRect(0).x + 20.0f);
    EXPECT_TRUE(m_Field->caretVisible());
    const std::string path = UiShotDir() + "/input_caret.png";
    ASSERT_TRUE(host().Screenshot(path));
    // The caret's centre is used directly as a pixel index, which needs CaretRect and the bitmap
    // to share the same origin and scale.
    const Color at = Bitmap::Load(path).At(static_cast<int>(caret.center().x), static_cast<int>(caret.center().y));
    EXPECT_GT(at.r, 0.9f);
    EXPECT_LT(at.g, 0.1f);
    // At 0.85 blinks per second a blink lasts about 1.18 s and its lit half 0.59 s. After 0.7 s
    // the caret is dark; 0.6 s more makes 1.3 s, inside the next lit half. Changing the rate means
    // choosing both waits again.
    host().StepSeconds(0.7); // past the lit half of a blink (0.85 per second)
    EXPECT_FALSE(m_Field->caretVisible());
    host().StepSeconds(0.6);
    EXPECT_TRUE(m_Field->caretVisible());
}

// One question to the filter: may `c` be inserted into `text` at `index`? The character is a
// string because one such as "é" takes more than one byte in UTF-8.
struct AcceptCase {
    InputField::ContentType type;
    const char* text;
    int index;
    const char* c;
    bool accepted;
};

class InputFieldAccepts : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(InputFieldAccepts, CharactersTheContentTypeAllows) {
    const AcceptCase& c = GetParam();
    EXPECT_EQ(InputField::Accepts(c.type, c.text, c.index, c.c), c.accepted)
        << "'" << c.c << "' into \"" << c.text << "\" at " << c.index;
}

using CT = InputField::ContentType;
// Where a character goes matters as well as what it is. A minus fits "12" at 0 but not at 2, and
// "5" at 0 of "-1" is refused because "5-1" is no integer. An address takes one "@" and no two
// dots in a row. Digits refuses a minus even at the start, unlike IntegerNumber, and the last case
// shows that a digit from another script does not count.
INSTANTIATE_TEST_SUITE_P(Cases, InputFieldAccepts,
                         ::testing::Values(AcceptCase{CT::Standard, "", 0, "é", true},
                                           AcceptCase{CT::Standard, "a", 1, "\n", false},
                                           AcceptCase{CT::IntegerNumber, "12", 2, "3", true},
                                           AcceptCase{CT::IntegerNumber, "12", 2, "-", false},
                                           AcceptCase{CT::IntegerNumber, "12", 0, "-", true},
                                           AcceptCase{CT::IntegerNumber, "-1", 0, "5", false},
                                           AcceptCase{CT::IntegerNumber, "", 0, "x", false},
                                           AcceptCase{CT::EmailAddress, "ann", 3, "@", true},
                                           AcceptCase{CT::EmailAddress, "a@b", 3, "@", false},
                                           AcceptCase{CT::EmailAddress, "a.", 2, ".", false},
                                           AcceptCase{CT::EmailAddress, "a_b", 3, "+", true},
                                           AcceptCase{CT::EmailAddress, "ab", 2, " ", false},
                                           AcceptCase{CT::EmailAddress, "ab", 2, "é", false},
                                           AcceptCase{CT::Name, "Ann", 3, " ", true},
                                           AcceptCase{CT::Name, "O", 1, "'", true},
                                           AcceptCase{CT::Name, "Zoë", 2, "ë", true},
                                           AcceptCase{CT::Name, "Ann", 3, "7", false},
                                           AcceptCase{CT::Name, "Ann", 3, "@", false},
                                           AcceptCase{CT::Digits, "424", 3, "2", true},
                                           AcceptCase{CT::Digits, "", 0, "-", false},
                                           AcceptCase{CT::Digits, "42", 2, " ", false},
                                           AcceptCase{CT::Digits, "42", 2, "٣", false}));

// A form of three fields: two in a row, one below.
class InputFieldFormTest : public UIFixture {
protected:
    InputFieldFormTest() {
        // "Last" is created before "First" although it stands to its right, so a Tab order that
        // followed creation would fail the test below. Y grows upwards, which puts "Mail" at 100
        // under the row at 400.
        const std::pair<const char*, glm::vec2> at[] = {{"Last", {200, 400}}, {"First", {-200, 400}}, {"Mail", {0, 100}}};
        for (const auto& [name, where] : at) {
            Image* box = MakeImage(name, canvas(), where, {360, 120}, Color::White());
            // These fields get no text component; the tests read the text from the field itself.
            m_Fields[name] = box->gameObject().AddComponent<InputField>();
        }
    }
    // Returns the first focused field in name order, or null when none has focus.
    InputField* Focused() const {
        for (const auto& [name, f] : m_Fields)
            if (f->isFocused()) return f;
        return nullptr;
    }
    // Index this only with the names made in the constructor: operator[] would add a null entry
    // for an unknown one, and Focused() would then dereference it.
    std::map<std::string, InputField*> m_Fields;
};

TEST_F(InputFieldFormTest, TabGoesOnInReadingOrderAndShiftTabBack) {
    host().Tap(CenterOf(*m_Fields["First"]));
    ASSERT_EQ(Focused(), m_Fields["First"]);
    // Each step starts from the field the previous one reached. The third wraps from the last
    // field to the first, and the fourth goes backwards over the same edge, from "First" to
    // "Mail".
    const std::pair<bool, const char*> steps[] = {{false, "Last"}, {false, "Mail"}, {false, "First"}, {true, "Mail"}};
    for (const auto& [back, expected] : steps) {
        SCOPED_TRACE(expected);
        // Shift is held down around the Tab press, so the field sees both together, and is
        // released before the next step.
        if (back) InputInjector::KeyDown(Key::LeftShift);
        host().PressKey(Key::Tab);
        if (back) InputInjector::KeyUp(Key::LeftShift);
        host().Step();
        EXPECT_EQ(Focused(), m_Fields[expected]);
        EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), &m_Fields[expected]->gameObject());
    }
    InputInjector::Text("x");
    host().Step();
    EXPECT_EQ(m_Fields["Mail"]->text(), "x") << "typing goes to the field Tab moved to";
    EXPECT_EQ(m_Fields["First"]->text(), "");
}

TEST_F(InputFieldFormTest, ThePlatformTextInputRunsOnlyWhileAFieldHasFocus) {
    // The dummy video driver has the same text-input switch as a phone's keyboard.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // SDL may switch text input on by itself when video starts. Turning it off here means the
    // check after the tap can pass only if the focus turned it on.
    SDL_StopTextInput();
    host().Tap(CenterOf(*m_Fields["First"]));
    EXPECT_TRUE(SDL_IsTextInputActive());
    EXPECT_TRUE(InputField::anyFocused());
    host().PressKey(Key::Tab);
    EXPECT_TRUE(SDL_IsTextInputActive()) << "still on while the next field has it";
    host().PressKey(Key::Return);
    EXPECT_FALSE(InputField::anyFocused());
    EXPECT_FALSE(SDL_IsTextInputActive());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(InputFieldFormTest, TypeInAScenarioFocusesTheFieldByName) {
    std::ostringstream out, err;
    ScenarioRunner runner(host(), out, err);
    // Each line is one command: the word after "type" names the field, and the rest of the line is
    // the text, spaces included, as "Ann Lee" shows.
    EXPECT_EQ(runner.RunText("type Mail ann@example.com\ntype First Ann Lee"), ScenarioRunner::kPassed) << err.str();
    EXPECT_EQ(m_Fields["Mail"]->text(), "ann@example.com");
    EXPECT_EQ(m_Fields["First"]->text(), "Ann Lee");
    EXPECT_EQ(Focused(), m_Fields["First"]) << "the field typed into last keeps the focus, as after a tap";
    // An inactive field cannot be typed into, so the command fails.
    m_Fields["Mail"]->gameObject().SetActive(false);
    EXPECT_EQ(runner.RunText("type Mail more"), ScenarioRunner::kFailed);
    // The error output must not repeat the text that was to be typed.
    EXPECT_EQ(err.str().find("more"), std::string::npos) << err.str();
}

} // namespace
} // namespace engine::test
