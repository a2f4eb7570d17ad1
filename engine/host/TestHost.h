// TestHost: a headless world with a virtual clock, injected input and throw-away preferences, for tests.
#pragma once

#include "engine/audio/AudioEvent.h"
#include "engine/input/Key.h"
#include "engine/input/SwipeDirection.h"

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class HostFolder;
class InputSystem;
class World;

/// How a test host runs.
struct TestHostDef {
    int screenWidth = 1080;            ///< logical screen, in pixels
    int screenHeight = 1920;           ///< see screenWidth
    unsigned seed = 1;                 ///< seed of engine::Random
    double frameTime = 1.0 / 60.0;     ///< virtual seconds per frame
    std::string prefsPath;             ///< preference file; empty: a temporary one, removed with the host
    bool quietLog = true;              ///< keep the log off the console (it is still captured)
};

/// Runs the engine headless for a test or a script. While it lives there is one world with a virtual clock
/// (every frame lasts `frameTime`), the log is captured (and cleared at the start), the preference store is
/// a file of its own, the user data folder is a temporary folder, settings are the shipped defaults only,
/// sounds are recorded instead of played, and input comes only from the methods below. Gestures inject their events and step the frames they take.
/// One host at a time; the scene build list is the caller's (SceneManager::AddToBuildList).
class TestHost {
public:
    explicit TestHost(const TestHostDef& def = {});
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    /// The running world.
    World& world() { return *m_world; }
    /// The logical screen size in pixels.
    glm::vec2 screenSize() const;

    /// Loads the scene of the build list by name and applies the load at once; false when it is unknown.
    bool LoadScene(const std::string& name);
    /// Same, by build index.
    bool LoadScene(int buildIndex);
    /// Runs frames.
    void Step(int frames = 1);
    /// Most game seconds one StepSeconds runs: a simulated day.
    static constexpr double kMaxStepSeconds = 24 * 60 * 60;
    /// Runs frames until `seconds` of game time have passed (at least one frame for a positive time);
    /// longer times are cut to kMaxStepSeconds with a warning.
    void StepSeconds(double seconds);

    /// A short swipe from the screen centre: finger down (one frame), 120 px in 4 frames, finger up (one frame).
    void Swipe(SwipeDirection direction);
    /// A finger down at `from` (one frame), moved to `to` in `frames` even steps, one a frame, then lifted there.
    void Drag(glm::vec2 from, glm::vec2 to, int frames);
    /// Same, with the coordinates spelled out.
    void Drag(float x0, float y0, float x1, float y1, int frames) { Drag({x0, y0}, {x1, y1}, frames); }
    /// A finger down (one frame) and up again (one frame) at the point.
    void Tap(glm::vec2 at);
    /// Same, with the coordinates spelled out.
    void Tap(float x, float y) { Tap({x, y}); }
    /// A key down (one frame) and up (one frame); an arrow key's swipe is run to its end.
    void PressKey(Key key);

    /// The first object with that name, inactive ones included; nullptr when none.
    GameObject* Find(const std::string& name) const;
    /// The stored preferences, as `dump prefs` prints them ({"key": value}).
    nlohmann::ordered_json prefs() const;
    /// The preference file in use.
    const std::string& prefsPath() const { return m_prefsPath; }
    /// True when a captured log line contains the text.
    bool LogContains(const std::string& text) const;
    /// Every play, one-shot and stop asked of audio sources so far, oldest first.
    std::vector<AudioEvent> audioEvents() const;
    /// Draws the frame offscreen and writes it as PNG; false (and a log line) on failure.
    bool Screenshot(const std::string& path);

private:
    std::unique_ptr<World> m_world;
    InputSystem* m_input = nullptr;
    TestHostDef m_def;
    std::unique_ptr<HostFolder> m_folder;
    std::string m_prefsPath;
};

} // namespace engine
