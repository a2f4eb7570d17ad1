// SDL events to input events: fingers, the mouse in a plain or letterboxed window, keys, text and closing.
#include "engine/input/detail/SdlInputReader.h"
#include "engine/render/detail/RenderDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::InputEvent;
using T = InputEvent::Type;
// The logical screen size that translated positions are scaled to, whatever the size of the
// window.
const glm::vec2 kScreen{1080, 1920};

// Runs a single event through the translation without SDL's queue or a window. The result is a
// list because an event may give no input event at all.
std::vector<InputEvent> Translate(const SDL_Event& e) {
    std::vector<InputEvent> out;
    engine::SdlInputReader::Translate(e, kScreen, out);
    return out;
}

// SDL gives finger positions as fractions with y growing downwards. Here x is 0.25 x 1080 = 270,
// and y is flipped before it is scaled: (1 - 0.75) x 1920 = 480.
TEST(SdlInputReader, FingersUseNormalisedCoordinatesWithYUp) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 42;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.75f;
    const auto out = Translate(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, T::PointerDown);
    EXPECT_EQ(out[0].source, engine::PointerSource::Finger);
    // SDL's own finger id is passed on unchanged; turning it into a small touch number is left to
    // the input system.
    EXPECT_EQ(out[0].pointer, 42);
    EXPECT_EQ(out[0].position, glm::vec2(270, 480));
}

TEST(SdlInputReader, SkipsCopiesAndRepeatsAndMapsTheRest) {
    struct Case {
        const char* name;
        SDL_Event event;
        std::optional<T> type; // nothing expected when empty
    };
    // SDL_Event is a union, so each case starts from a zeroed one and sets just the fields that
    // matter to it.
    const auto make = [](auto fill) {
        SDL_Event e{};
        fill(e);
        return e;
    };
    // The checks after the loop pick rows 2, 4 and 8 by index, so a new row belongs at the end, or
    // those indices must change with it. The first row matters because SDL also sends a mouse
    // event for a touch; taking both would count one press twice.
    const Case cases[] = {
        {"mouse copy of a touch", make([](SDL_Event& e) { e.type = SDL_MOUSEBUTTONDOWN; e.button.which = SDL_TOUCH_MOUSEID; e.button.button = SDL_BUTTON_LEFT; }), std::nullopt},
        {"left button", make([](SDL_Event& e) { e.type = SDL_MOUSEBUTTONDOWN; e.button.button = SDL_BUTTON_LEFT; }), T::PointerDown},
        {"right button", make([](SDL_Event& e) { e.type = SDL_MOUSEBUTTONUP; e.button.button = SDL_BUTTON_RIGHT; }), T::MouseButtonUp},
        {"key repeat", make([](SDL_Event& e) { e.type = SDL_KEYDOWN; e.key.repeat = 1; e.key.keysym.sym = SDLK_F2; }), std::nullopt},
        {"key", make([](SDL_Event& e) { e.type = SDL_KEYDOWN; e.key.keysym.sym = SDLK_F2; }), T::KeyDown},
        {"unmapped key", make([](SDL_Event& e) { e.type = SDL_KEYUP; e.key.keysym.sym = SDLK_CAPSLOCK; }), std::nullopt},
        {"close button", make([](SDL_Event& e) { e.type = SDL_WINDOWEVENT; e.window.event = SDL_WINDOWEVENT_CLOSE; }), T::Quit},
        {"quit", make([](SDL_Event& e) { e.type = SDL_QUIT; }), T::Quit},
        {"text", make([](SDL_Event& e) { e.type = SDL_TEXTINPUT; SDL_strlcpy(e.text.text, "ä", sizeof(e.text.text)); }), T::Text},
    };
    for (const Case& c : cases) {
        const auto out = Translate(c.event);
        if (!c.type) {
            EXPECT_TRUE(out.empty()) << c.name;
            continue;
        }
        // An ASSERT, because out[0] on the next line needs an element to be there.
        ASSERT_EQ(out.size(), 1u) << c.name;
        EXPECT_EQ(out[0].type, *c.type) << c.name;
    }
    EXPECT_EQ(Translate(cases[4].event)[0].key, engine::Key::F2);
    EXPECT_EQ(Translate(cases[8].event)[0].text, "ä");
    // The engine's button numbers are not SDL's: the right button is 3 in SDL and 1 here.
    EXPECT_EQ(Translate(cases[2].event)[0].button, 1);
}

// SDL's dummy video driver gives real windows, with software renderers, without a display.
class SdlWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The old value is copied into a string before setenv, which may make the pointer from
        // getenv invalid. The optional keeps a variable that was not set apart from one that was
        // set but empty, so TearDown can restore either state.
        const char* old = std::getenv("SDL_VIDEODRIVER");
        if (old) m_oldDriver = old;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    void TearDown() override {
        if (m_oldDriver) setenv("SDL_VIDEODRIVER", m_oldDriver->c_str(), 1);
        else unsetenv("SDL_VIDEODRIVER");
    }
    // Pushes a left click at a window pixel and reads it back through SDL's queue.
    static glm::vec2 ClickAt(SDL_Window* window, int x, int y) {
        // Creating a window queues events of its own. Pumping first brings them into the queue, so
        // that the flush removes them too and the click is not mixed with older input.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        // The position is relative to this window, so the event has to name it for the reader to
        // scale by the right size.
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
        std::vector<InputEvent> out;
        engine::SdlInputReader().Poll(kScreen, out);
        for (const InputEvent& ev : out)
            if (ev.type == T::PointerDown) return ev.position;
        // ASSERT macros return without a value and so can't be used in a function that returns
        // one. The failure is recorded here, and the result is a point off the screen that no
        // expected value matches.
        ADD_FAILURE() << "the click did not come back";
        return {-1, -1};
    }

private:
    std::optional<std::string> m_oldDriver;
};

TEST_F(SdlWindow, PlainWindowIsTheScreen) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* w = SDL_CreateWindow("t", 0, 0, 540, 960, 0);
    ASSERT_NE(w, nullptr) << SDL_GetError();
    // The window is half the screen's size, so each pixel counts double, and y is flipped: 270 x 2
    // = 540 and 1920 - 480 x 2 = 960. In the next check 96 gives 1920 - 192 = 1728.
    EXPECT_EQ(ClickAt(w, 270, 480), glm::vec2(540, 960));
    EXPECT_EQ(ClickAt(w, 54, 96), glm::vec2(108, 1728));
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(SdlWindow, LetterboxedWindowClicksLandInTheLogicalPicture) {
    // A 1000 x 960 window shows the 1080 x 1920 picture at half size, 540 x 960, with bars of 230 px each side.
    engine::RenderDeviceDef def;
    // A headless device would not do here, since the test needs a window to send its clicks to.
    def.headless = false;
    def.windowWidth = 1000;
    def.windowHeight = 960;
    engine::RenderDevice device(def);
    ASSERT_TRUE(device.isOpen());
    ASSERT_FALSE(device.headless());
    // The window belongs to the device, so unlike in the test above it is not destroyed here.
    SDL_Window* w = SDL_RenderGetWindow(device.sdl());
    // The left bar is taken off before scaling: 284 - 230 = 54, and 54 x 2 = 108. Likewise 500 -
    // 230 = 270 gives 540 in the next check, the middle of the picture.
    EXPECT_EQ(ClickAt(w, 230 + 54, 96), glm::vec2(108, 1728));
    EXPECT_EQ(ClickAt(w, 500, 480), glm::vec2(540, 960));
    // The device's own mapping of the same window pixel agrees.
    EXPECT_EQ(device.OutputToScreen({230 + 54, 96}), glm::vec2(108, 1728));
}

} // namespace
