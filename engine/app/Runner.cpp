// Runner: the window loop with frame pacing, and the headless scripted run.
#include "engine/app/Runner.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/base/UserData.h"
#include "engine/host/ScenarioRunner.h"
#include "engine/host/TestHost.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/detail/RenderDevice.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/WindowFit.h"
#include "engine/scene/SceneManager.h"

#include <SDL.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

namespace engine {
namespace {

// The window size the player chose last time, kept beside the preference store.
std::string WindowSizeFile() { return UserDataDir() + "/window-size.txt"; }

std::optional<glm::ivec2> RememberedWindowSize() {
    std::ifstream in(WindowSizeFile());
    if (!in) return std::nullopt;
    std::string text;
    std::getline(in, text);
    const std::optional<glm::ivec2> size = WindowFit::Parse(text);
    if (!size) Log::Warningf("The remembered window size \"{}\" is not a size; the window fits the display.", text);
    return size;
}

void RememberWindowSize(const RenderDevice& device) {
    const std::optional<glm::ivec2> size = device.windowSize();
    if (!size) return;
    std::ofstream out(WindowSizeFile(), std::ios::trunc);
    if (out) out << WindowFit::Format(*size) << "\n";
    if (!out) Log::Warningf("The window size could not be kept in {}.", WindowSizeFile());
}

// F11: the window fills the desktop, or goes back to a window; the picture stays whole, letterboxed.
void ToggleFullscreen(RenderDevice& device) {
    SDL_Window* window = device.sdl() ? SDL_RenderGetWindow(device.sdl()) : nullptr;
    if (!window) return;
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warningf("Full screen could not be switched: {}", SDL_GetError());
}

} // namespace

int Runner::Run(const RunDef& options) {
    if (SceneManager::buildList().empty()) {
        Log::Error("The build list holds no scene; there is nothing to run.");
        return 1;
    }
    return options.headless ? RunHeadless(options) : RunWindow(options);
}

int Runner::RunHeadless(const RunDef& options) {
    TestHostDef def;
    def.screenWidth = options.screenWidth;
    def.screenHeight = options.screenHeight;
    def.seed = options.seed;
    def.prefsPath = options.prefsPath;
    TestHost host(def);
    // The host reads the shipped defaults only; a given file (a local payment centre's) goes over them.
    if (!options.settingsPath.empty()) Settings::Load(Settings::DefaultsPath(), options.settingsPath);
    if (!host.LoadScene(0)) return ScenarioRunner::kFailed;
    ScenarioRunner runner(host, std::cout, std::cerr);
    const int code = runner.RunFile(options.script);
    PlayerPrefs::Save();
    // The log stays off the console in scripted runs; a failed run shows its warnings and errors to explain itself.
    if (code != ScenarioRunner::kPassed)
        for (const LogLine& l : Log::Captured())
            if (l.level != LogLevel::Info) std::cerr << "log " << Log::LevelName(l.level) << ": " << l.text << "\n";
    return code;
}

int Runner::RunWindow(const RunDef& options) {
    using Clock = std::chrono::steady_clock;
    Application::BeginRun(false);
    if (!options.settingsPath.empty()) Settings::Load(Settings::DefaultsPath(), options.settingsPath);
    World world(WorldDef{.headless = false, .frameTime = 1.0 / 60.0, .seed = options.seed});

    RenderDeviceDef def;
    def.headless = false;
    def.logicalWidth = options.screenWidth;
    def.logicalHeight = options.screenHeight;
    // The size the player chose before, when the display still has room for it; else as large as fits.
    def.fitToDisplay = true;
    const std::optional<glm::ivec2> remembered = RememberedWindowSize();
    def.windowWidth = remembered ? remembered->x : 0;
    def.windowHeight = remembered ? remembered->y : 0;
    Renderer2D& renderer = world.GetSubsystem<Renderer2D>();
    renderer.Open(def);
    if (!renderer.device().isOpen() || renderer.device().headless()) {
        Log::Error("No window could be opened; run with --headless --script FILE instead.");
        return 1;
    }
    InputSystem& input = world.GetSubsystem<InputSystem>();
    input.SetReadsSdl(true);
    input.SetScreenSize({static_cast<float>(options.screenWidth), static_cast<float>(options.screenHeight)});

    SceneManager::LoadScene(0);
    world.ApplyPendingLoads();
    Clock::time_point last = Clock::now();
    bool first = true;
    while (true) {
        const Clock::time_point start = Clock::now();
        const int fps = Application::targetFrameRate();
        const double delta = first ? 1.0 / (fps > 0 ? fps : 60) : std::chrono::duration<double>(start - last).count();
        first = false;
        last = start;
        world.Frame(delta);
        if (Input::quitRequested() || Application::quitRequested()) break;
        if (Input::GetKeyDown(Key::F11)) ToggleFullscreen(renderer.device());
        if (fps > 0) std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                                               std::chrono::duration<double>(1.0 / fps)));
    }
    Log::Info("Closing.");
    RememberWindowSize(renderer.device());
    PlayerPrefs::Save();
    return 0;
}

} // namespace engine
