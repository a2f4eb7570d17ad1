// Input fields: focus by tap, typing and deleting through the input's text, value-changed and end-edit,
// content types and the character limit.
#include "UIFixture.h"

#include "engine/input/InputInjector.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/InputField.h"

#include <vector>

namespace engine::test {
namespace {

class InputFieldTest : public UIFixture {
protected:
    InputFieldTest() {
        Image* box = MakeImage("Email", canvas(), {0, 200}, {700, 120}, Color::White());
        m_Field = box->gameObject().AddComponent<InputField>();
        RectTransform* textRect = RectTransform::Create("Text", &box->transform());
        textRect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, 0}, {0, 0});
        m_Label = textRect->gameObject().AddComponent<Text>();
        m_Label->SetAlignment(TextAnchor::MiddleLeft);
        m_Field->SetTextComponent(m_Label);
        m_Field->onValueChanged().AddListener([this](const std::string& s) { m_Changes.push_back(s); });
        m_Field->onEndEdit().AddListener([this](const std::string& s) { m_Ends.push_back(s); });
    }

    InputField* m_Field = nullptr;
    Text* m_Label = nullptr;
    std::vector<std::string> m_Changes;
    std::vector<std::string> m_Ends;
};

TEST_F(InputFieldTest, TypingBackspaceAndTypingAgainRaisesValueChangedEachTime) {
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
    EXPECT_EQ(m_Ends, std::vector<std::string>{"hi"});
    host().Tap(CenterOf(*m_Field));
    EXPECT_TRUE(m_Field->isFocused());
    host().Tap({540, 100}); // nothing there
    EXPECT_FALSE(m_Field->isFocused());
    EXPECT_EQ(m_Ends, (std::vector<std::string>{"hi", "hi"}));
}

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
    InputInjector::Text("-1a2.345");
    host().Step();
    EXPECT_EQ(m_Field->text(), "-123");
    m_Field->SetText("98765");
    EXPECT_EQ(m_Field->text(), "9876");
}

TEST_F(InputFieldTest, CaretShowsAfterTheLastCharacterAndBlinks) {
    m_Field->SetCaretColor(Color::Red());
    host().Tap(CenterOf(*m_Field));
    InputInjector::Text("ab");
    host().Step();
    const Rect caret = m_Label->CaretRect(m_Field->caretPosition());
    EXPECT_GT(caret.x, m_Label->CaretRect(0).x + 20.0f);
    EXPECT_TRUE(m_Field->caretVisible());
    const std::string path = UiShotDir() + "/input_caret.png";
    ASSERT_TRUE(host().Screenshot(path));
    const Color at = Bitmap::Load(path).At(static_cast<int>(caret.center().x), static_cast<int>(caret.center().y));
    EXPECT_GT(at.r, 0.9f);
    EXPECT_LT(at.g, 0.1f);
    host().StepSeconds(0.7); // past the lit half of a blink (0.85 per second)
    EXPECT_FALSE(m_Field->caretVisible());
    host().StepSeconds(0.6);
    EXPECT_TRUE(m_Field->caretVisible());
}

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
                                           AcceptCase{CT::EmailAddress, "ab", 2, "é", false}));

} // namespace
} // namespace engine::test
