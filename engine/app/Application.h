// Application: services of the running application (open a URL, version, identifier, frame rate, quitting).
#pragma once

#include <string>
#include <vector>

namespace engine {

/// The application as the game sees it. Hosts (the window runner, the test host) tell it how it runs.
class Application {
public:
    /// Opens the URL in the device's own application (browser, mail). With a window it goes to SDL_OpenURL;
    /// headless it is only recorded. Every URL asked for is recorded (see openedUrls) and logged.
    static void OpenURL(const std::string& url);
    /// The URLs OpenURL was asked for since the run began, oldest first.
    static const std::vector<std::string>& openedUrls();
    /// The application's version: the setting "app.version", "1.0.0" when it is absent.
    static std::string version();
    /// The package identifier, "com.kelvo.trezmo".
    static std::string identifier();
    /// The device's name (the host name of this machine).
    static std::string deviceName();
    /// Frames per second the window runner aims for (the setting "app.targetFrameRate", 60 when absent);
    /// zero or less means as fast as possible.
    static int targetFrameRate();
    /// Sets the frame rate aimed for.
    static void SetTargetFrameRate(int framesPerSecond);
    /// Name of the active scene ("" when no world runs).
    static std::string activeSceneName();
    /// Asks the application to close after the current frame (headless runs ignore it, apart from a log line).
    static void Quit();
    /// True once Quit was called.
    static bool quitRequested();
    /// True when the application runs without a window (tests, scripts).
    static bool isHeadless();
    /// The folder of the game's assets.
    static std::string dataPath();
    /// The folder where the user's data lives (preferences, settings override).
    static std::string persistentDataPath();

    /// For hosts: starts a run, headless or not, forgetting recorded URLs, a quit request and a set frame rate.
    static void BeginRun(bool headless);
    /// For hosts: puts the user data folder elsewhere for this run (a test host's temporary folder); "" resets.
    static void SetPersistentDataPath(const std::string& path);
};

} // namespace engine
