// Application: the run's mode, recorded URLs, frame rate and the application's identity.
#include "engine/app/Application.h"

#include "engine/base/DataPaths.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/base/UserData.h"
#include "engine/loop/World.h"
#include "engine/scene/SceneManager.h"

#include <SDL.h>

#include <unistd.h>

#include <optional>

namespace engine {
namespace {

// Holds the state of the current run in one static object that the Application calls read and
// change. BeginRun sets the mode and clears the quit request, frame rate and URL list of the run
// before. Quit only raises a flag, which quitRequested reports.
struct AppState {
    bool headless = true;
    bool quit = false;
    std::optional<int> targetFrameRate;
    std::vector<std::string> urls;
    std::string persistentPath;
};

AppState& State() {
    static AppState s;
    return s;
}

} // namespace

void Application::OpenURL(const std::string& url) {
    if (url.empty()) {
        Log::Error("OpenURL was given an empty address.");
        return;
    }
    // Recorded before the mode is checked, so openedUrls also lists addresses that a headless run
    // never opens or that SDL fails to open.
    State().urls.push_back(url);
    Log::Infof("Opening URL {}", url);
    if (State().headless) return;
    if (SDL_OpenURL(url.c_str()) != 0) Log::Errorf("Could not open URL {}: {}", url, SDL_GetError());
}

const std::vector<std::string>& Application::openedUrls() { return State().urls; }

std::string Application::version() { return Settings::GetString("app.version", "1.0.0"); }

std::string Application::identifier() { return "com.kelvo.trezmo"; }

std::string Application::deviceName() {
    char name[256] = {};
    // One byte less than the zeroed buffer is offered, so even a name that fills all 255 bytes
    // still ends in a zero.
    if (gethostname(name, sizeof(name) - 1) != 0 || name[0] == '\0') return "unknown";
    return name;
}

int Application::targetFrameRate() {
    // The setting is read on the first request and then kept; a later change to it has no effect
    // until BeginRun resets the value.
    if (!State().targetFrameRate) State().targetFrameRate = Settings::GetInt("app.targetFrameRate", 60);
    return *State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

std::string Application::activeSceneName() {
    if (!World::Exists()) return "";
    return SceneManager::GetActiveScene().name();
}

void Application::Quit() {
    State().quit = true;
    Log::Info(State().headless ? "Quit asked for; a headless run goes on." : "Quit asked for.");
}

bool Application::quitRequested() { return State().quit; }

bool Application::isHeadless() { return State().headless; }

std::string Application::dataPath() { return DataPaths::Assets(); }

std::string Application::persistentDataPath() {
    // An empty path means no override, so setting "" brings back the user data directory.
    return State().persistentPath.empty() ? UserDataDir() : State().persistentPath;
}

// The persistent path is left alone here, so an override set before the run stays in force.
void Application::BeginRun(bool headless) {
    AppState& s = State();
    s.headless = headless;
    s.quit = false;
    s.targetFrameRate.reset();
    s.urls.clear();
}

void Application::SetPersistentDataPath(const std::string& path) { State().persistentPath = path; }

} // namespace engine
