// Runner: runs the application, in a window with real time or headless on a scenario script.
#pragma once

#include "engine/app/CommandLine.h"

namespace engine {

/// Starts a run on the first scene of the build list. A window run draws through Renderer2D's window,
/// reads SDL input, runs frames with real time and waits to meet Application::targetFrameRate(); it ends
/// cleanly when the window is closed, Escape is pressed (unless the game took Escape over, see
/// Input::SetEscapeQuits) or Application::Quit is called; F11 switches full screen on and off. A headless run
/// plays the script with the ScenarioRunner on a TestHost (virtual clock, 1/60 s frames).
class Runner {
public:
    /// Runs as the options say; returns the process exit code (headless: the ScenarioRunner's).
    static int Run(const RunDef& options);

private:
    static int RunWindow(const RunDef& options);
    static int RunHeadless(const RunDef& options);
};

} // namespace engine
