// SdlInputReader: SDL events to input events, SDL key codes to engine keys.
#include "engine/input/detail/SdlInputReader.h"

#include <SDL.h>

namespace engine {
namespace {

// Turns SDL's events into the engine's input events. Poll empties SDL's queue through Translate,
// which picks the event type, maps key codes and mouse buttons with the two local helpers, and
// converts positions to logical pixels with y up. Mouse positions go through WindowToScreen, while
// finger positions are already fractions and are scaled in place. Nothing is kept between calls.
Key FromSdl(SDL_Keycode k) {
    // The range tests rely on SDL's codes for a to z, 0 to 9 and F1 to F12 being consecutive, and
    // on the same runs in Key: SDLK_c is two past SDLK_a and so gives Key::C.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN: return Key::Return;
    case SDLK_KP_ENTER: return Key::KeypadEnter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_INSERT: return Key::Insert;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    case SDLK_AC_BACK: return Key::Escape; // Android's back button
    default: return Key::Unknown;
    }
}

// SDL numbers the middle button 2 and the right one 3, while the engine uses 1 for right and 2 for
// middle. Other buttons give -1, which Translate drops.
int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

} // namespace

void SdlInputReader::Poll(glm::vec2 screenSize, std::vector<InputEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e, screenSize, out);
}

glm::vec2 SdlInputReader::WindowToScreen(unsigned windowId, glm::vec2 p, glm::vec2 screenSize) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    glm::vec2 space{0.0f};
    if (SDL_Renderer* r = window ? SDL_GetRenderer(window) : nullptr) {
        int lw = 0;
        int lh = 0;
        SDL_RenderGetLogicalSize(r, &lw, &lh);
        space = {static_cast<float>(lw), static_cast<float>(lh)}; // SDL already mapped p into this picture
    }
    // A renderer without a logical size reports 0 by 0, so this also covers a window whose
    // renderer does no letterboxing.
    if (space.x <= 0.0f || space.y <= 0.0f) {
        int ww = 0;
        int wh = 0;
        if (window) SDL_GetWindowSize(window, &ww, &wh);
        space = {static_cast<float>(ww), static_cast<float>(wh)}; // the window is the screen
    }
    // Last resort for an unknown window or an empty size: p is taken as logical pixels already,
    // and the division below never meets a zero.
    if (space.x <= 0.0f || space.y <= 0.0f) space = screenSize;
    // For a 400 by 800 screen in an 800 by 1600 window, p = (200, 400) scales to (100, 200) and
    // flips to (100, 600).
    const glm::vec2 logical = p * (screenSize / space);
    return {logical.x, screenSize.y - logical.y};
}

void SdlInputReader::Translate(const SDL_Event& e, glm::vec2 screen, std::vector<InputEvent>& out) {
    using T = InputEvent::Type;
    switch (e.type) {
    case SDL_QUIT: out.push_back(InputEvent::Of(T::Quit)); break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) out.push_back(InputEvent::Of(T::Quit));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A held key makes SDL repeat its down event; only the first press gets through, so one
        // press gives one KeyDown.
        if (e.key.repeat) break;
        const Key k = FromSdl(e.key.keysym.sym);
        if (k != Key::Unknown) out.push_back(InputEvent::KeyEvent(e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, k));
        break;
    }
    case SDL_TEXTINPUT: out.push_back(InputEvent::TextEvent(e.text.text)); break;
    case SDL_MOUSEMOTION:
        // SDL also sends touches as mouse events under this id. Letting them through would report
        // each touch twice, as a finger and as a mouse.
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        out.push_back(InputEvent::Pointer(T::PointerMove, PointerSource::Mouse, 0,
                                          WindowToScreen(e.motion.windowID, {e.motion.x, e.motion.y}, screen)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        const int b = MouseButtonIndex(e.button.button);
        if (b == 0) {
            out.push_back(InputEvent::Pointer(down ? T::PointerDown : T::PointerUp, PointerSource::Mouse, 0,
                                              WindowToScreen(e.button.windowID, {e.button.x, e.button.y}, screen)));
        } else if (b > 0) {
            out.push_back(InputEvent::MouseButton(down ? T::MouseButtonDown : T::MouseButtonUp, b));
        }
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const T type = e.type == SDL_FINGERDOWN ? T::PointerDown : e.type == SDL_FINGERUP ? T::PointerUp : T::PointerMove;
        // SDL measures y from the top, so 0.25 on a screen 800 high becomes 600 from the bottom.
        const glm::vec2 at{e.tfinger.x * screen.x, (1.0f - e.tfinger.y) * screen.y};
        out.push_back(InputEvent::Pointer(type, PointerSource::Finger, static_cast<std::int64_t>(e.tfinger.fingerId), at));
        break;
    }
    default: break;
    }
}

} // namespace engine
