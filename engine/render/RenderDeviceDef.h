// RenderDeviceDef: how the drawing back end opens, a window or an offscreen picture.
#pragma once

#include <string>

namespace engine {

/// How to open a render device.
struct RenderDeviceDef {
    /// No window: draw with the software renderer into a surface (tests, scripted runs, benchmarks).
    bool headless = true;
    /// The game's picture in pixels (portrait 9:16); everything is drawn in these coordinates.
    int logicalWidth = 1080;
    /// See logicalWidth.
    int logicalHeight = 1920;
    /// With a window: open at windowWidth x windowHeight when that fits the display's usable area, else (or when
    /// they are 0) at the largest size of the picture's aspect that fits it (WindowFit).
    bool fitToDisplay = false;
    /// Initial window size (resizable; the picture is letterboxed to keep its aspect).
    int windowWidth = 540;
    /// See windowWidth.
    int windowHeight = 960;
    /// Headless only: size of the offscreen surface; 0 means the logical size (no bars).
    int outputWidth = 0;
    /// See outputWidth.
    int outputHeight = 0;
    /// Window title.
    std::string title = "Trezmo";
};

} // namespace engine
