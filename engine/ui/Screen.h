// Screen: the display's size in pixels, its safe area and its density.
#pragma once

#include "engine/render/Rect.h"

namespace engine {

/// The screen the game draws on, in logical pixels (origin bottom-left): the render device's picture, or the
/// input's screen before a device is opened, or 1080 x 1920 without a running world. The safe area (the part
/// not under a notch, rounded corners or system bars) is the whole screen unless set; a set safe area and dpi
/// belong to the running world and go with it.
class Screen {
public:
    /// Width in pixels.
    static int width();
    /// Height in pixels.
    static int height();
    /// The safe area in pixels: x, y of its lower-left corner, then its size.
    static Rect safeArea();
    /// Sets the safe area (tests, and devices that report one); a rectangle with no area is refused with a
    /// warning.
    static void SetSafeArea(const Rect& area);
    /// Goes back to the whole screen.
    static void ResetSafeArea();
    /// Dots per inch of the display: the value set, else the display's own with a window, else 0 (unknown).
    static float dpi();
    /// Sets the reported density (values below 0 are refused with a warning).
    static void SetDpi(float dpi);
};

} // namespace engine
