// Input frames: touch phases and deltas, the first finger as mouse button 0, keys, text, quitting, arrow swipes.
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace {

using engine::InputEvent;
using engine::Key;
using engine::PointerSource;
using T = InputEvent::Type;

InputEvent Down(float x, float y, int finger = 0, PointerSource s = PointerSource::Injected) {
    return InputEvent::Pointer(T::PointerDown, s, finger, {x, y});
}
InputEvent Move(float x, float y, int finger = 0, PointerSource s = PointerSource::Injected) {
    return InputEvent::Pointer(T::PointerMove, s, finger, {x, y});
}
InputEvent Up(float x, float y, int finger = 0, PointerSource s = PointerSource::Injected) {
    return InputEvent::Pointer(T::PointerUp, s, finger, {x, y});
}
InputEvent Cancel(float x, float y, int finger = 0) {
    return InputEvent::Pointer(T::PointerCancel, PointerSource::Injected, finger, {x, y});
}
InputEvent KeyDown(Key k) { return InputEvent::KeyEvent(T::KeyDown, k); }
InputEvent KeyUp(Key k) { return InputEvent::KeyEvent(T::KeyUp, k); }

// One line per frame, read through the public Input API: touches, then mouse button 0, keys, text, quit.
std::string Describe() {
    std::string out;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        out += fmt::format("{}:{}@{},{}+{},{} ", t.fingerId, engine::TouchPhaseName(t.phase), t.position.x,
                           t.position.y, t.deltaPosition.x, t.deltaPosition.y);
    }
    const glm::vec2 m = engine::Input::mousePosition();
    out += fmt::format("m{}{}{}@{},{}", engine::Input::GetMouseButton(0) ? "H" : "-",
                       engine::Input::GetMouseButtonDown(0) ? "D" : "", engine::Input::GetMouseButtonUp(0) ? "U" : "",
                       m.x, m.y);
    for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
        const Key key = static_cast<Key>(k);
        if (engine::Input::GetKey(key) || engine::Input::GetKeyDown(key) || engine::Input::GetKeyUp(key))
            out += fmt::format(" {}:{}{}{}", engine::KeyName(key), engine::Input::GetKey(key) ? "H" : "-",
                               engine::Input::GetKeyDown(key) ? "D" : "", engine::Input::GetKeyUp(key) ? "U" : "");
    }
    if (!engine::Input::inputString().empty()) out += " text:" + engine::Input::inputString();
    if (engine::Input::quitRequested()) out += " quit";
    return out;
}

struct Case {
    const char* name;
    std::vector<std::vector<InputEvent>> frames; // events injected before each frame
    std::vector<std::string> expected;           // Describe() after each frame
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class InputFrames : public ::testing::TestWithParam<Case> {};

TEST_P(InputFrames, FoldEventsIntoFrames) {
    const Case& c = GetParam();
    engine::InputSystem input;
    input.SetScreenSize({1080, 1920});
    ASSERT_EQ(c.frames.size(), c.expected.size());
    for (size_t f = 0; f < c.frames.size(); ++f) {
        for (const InputEvent& e : c.frames[f]) input.Inject(e);
        input.ReadInput();
        EXPECT_EQ(Describe(), c.expected[f]) << c.name << ", frame " << f + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Input, InputFrames,
    ::testing::Values(
        Case{"finger_lifecycle",
             {{Down(100, 200)}, {}, {Move(110, 200), Move(125, 190)}, {Up(125, 190)}, {}},
             {"0:Began@100,200+0,0 mHD@100,200", "0:Stationary@100,200+0,0 mH@100,200",
              "0:Moved@125,190+25,-10 mH@125,190", "0:Ended@125,190+0,0 m-U@125,190", "m-@125,190"}},
        // A tap within one frame still shows Began for a whole frame, then Ended.
        Case{"down_and_up_in_one_frame",
             {{Down(10, 20), Up(10, 20)}, {}, {}},
             {"0:Began@10,20+0,0 mHD@10,20", "0:Ended@10,20+0,0 m-U@10,20", "m-@10,20"}},
        // The second finger is 1; a new finger takes the lowest free id again and drives the mouse.
        Case{"two_fingers",
             {{Down(1, 1, 7)}, {Down(2, 2, 8)}, {Up(1, 1, 7)}, {Down(3, 3, 9)}},
             {"0:Began@1,1+0,0 mHD@1,1", "0:Stationary@1,1+0,0 1:Began@2,2+0,0 mH@1,1",
              "0:Ended@1,1+0,0 1:Stationary@2,2+0,0 m-U@1,1", "1:Stationary@2,2+0,0 0:Began@3,3+0,0 mHD@3,3"}},
        // The left mouse button is touch 0; moving without it only moves the pointer.
        Case{"mouse_as_touch",
             {{Move(5, 6, 0, PointerSource::Mouse)},
              {Down(5, 6, 0, PointerSource::Mouse)},
              {Move(9, 6, 0, PointerSource::Mouse), Up(9, 6, 0, PointerSource::Mouse)}},
             {"m-@5,6", "0:Began@5,6+0,0 mHD@5,6", "0:Ended@9,6+4,0 m-U@9,6"}},
        Case{"cancel", {{Down(4, 4)}, {Cancel(4, 4)}, {}}, {"0:Began@4,4+0,0 mHD@4,4", "0:Canceled@4,4+0,0 m-U@4,4", "m-@4,4"}},
        // Auto-repeat is ignored; a press and release in one frame are seen in two frames.
        Case{"keys",
             {{KeyDown(Key::F2), KeyDown(Key::F2)}, {}, {KeyUp(Key::F2), KeyDown(Key::A), KeyUp(Key::A)}, {}, {}},
             {"m-@0,0 F2:HD", "m-@0,0 F2:H", "m-@0,0 A:HD F2:-U", "m-@0,0 A:-U", "m-@0,0"}},
        Case{"text_and_quit",
             {{InputEvent::TextEvent("h"), InputEvent::TextEvent("é")}, {InputEvent::Of(T::Quit)}, {}},
             {"m-@0,0 text:hé", "m-@0,0 quit", "m-@0,0 quit"}},
        Case{"escape_quits", {{KeyDown(Key::Escape)}}, {"m-@0,0 Escape:HD quit"}},
        // An arrow key is a 120 px swipe from the centre over 4 frames, through the touch path.
        Case{"arrow_key_swipe",
             {{KeyDown(Key::Right)}, {KeyUp(Key::Right)}, {}, {}, {}, {}, {}},
             {"0:Began@540,960+0,0 mHD@540,960 Right:HD", "0:Moved@570,960+30,0 mH@570,960 Right:-U",
              "0:Moved@600,960+30,0 mH@600,960", "0:Moved@630,960+30,0 mH@630,960", "0:Moved@660,960+30,0 mH@660,960",
              "0:Ended@660,960+0,0 m-U@660,960", "m-@660,960"}},
        // Quick presses queue: the second swipe starts in the frame after the first one ends.
        Case{"arrow_keys_queue",
             {{KeyDown(Key::Down), KeyUp(Key::Down)}, {KeyDown(Key::Left)}, {}, {}, {}, {}, {}},
             {"0:Began@540,960+0,0 mHD@540,960 Down:HD", "0:Moved@540,930+0,-30 mH@540,930 Left:HD Down:-U",
              "0:Moved@540,900+0,-30 mH@540,900 Left:H", "0:Moved@540,870+0,-30 mH@540,870 Left:H",
              "0:Moved@540,840+0,-30 mH@540,840 Left:H", "0:Ended@540,840+0,0 m-U@540,840 Left:H",
              "0:Began@540,960+0,0 mHD@540,960 Left:H"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Input, ReadsIdleWithoutAnInputSystem) {
    ASSERT_EQ(engine::InputSystem::Current(), nullptr);
    EXPECT_EQ(engine::Input::touchCount(), 0);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began); // a default touch, not a crash
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    EXPECT_FALSE(engine::Input::GetKey(Key::Space));
}

} // namespace
