// TestHost: setting up and tearing down a headless run, and the gestures tests use.
#include "engine/host/TestHost.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/host/HostFolder.h"
#include "engine/host/ScenarioDumps.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/World.h"
#include "engine/object/Objects.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
TestHost::TestHost(const TestHostDef& def) : m_def(def) {
    Log::SetConsole(!def.quietLog);
    // Before the capture starts, so a line about stale folders never shifts what a test reads of the log.
    m_folder = std::make_unique<HostFolder>();
    Log::ClearCaptured();
    Application::BeginRun(true);
    const std::filesystem::path temp(m_folder->path());
    Application::SetPersistentDataPath(m_folder->path());
    // The shipped defaults only: a developer's own settings file must not change what tests see.
    Settings::Load(Settings::DefaultsPath(), (temp / "settings.json").string());
    m_prefsPath = def.prefsPath.empty() ? (temp / "prefs.sqlite").string() : def.prefsPath;
    PlayerPrefs::Open(m_prefsPath);

    m_world = std::make_unique<World>(WorldDef{.headless = true, .frameTime = def.frameTime, .seed = def.seed});
    m_input = &m_world->GetSubsystem<InputSystem>();
    m_input->SetScreenSize(screenSize());
    m_world->GetSubsystem<AudioSystem>(); // a headless world records sounds
    if (def.screenWidth != 1080 || def.screenHeight != 1920) {
        RenderDeviceDef rd;
        rd.headless = true;
        rd.logicalWidth = def.screenWidth;
        rd.logicalHeight = def.screenHeight;
        m_world->GetSubsystem<Renderer2D>().Open(rd);
    }
}

TestHost::~TestHost() {
    m_world.reset();
    PlayerPrefs::Close();
    Application::SetPersistentDataPath("");
    m_folder.reset();
    Log::SetConsole(true);
}

glm::vec2 TestHost::screenSize() const {
    return {static_cast<float>(m_def.screenWidth), static_cast<float>(m_def.screenHeight)};
}

bool TestHost::LoadScene(const std::string& name) {
    if (!SceneManager::LoadScene(name)) return false;
    m_world->ApplyPendingLoads();
    return true;
}

bool TestHost::LoadScene(int buildIndex) {
    if (!SceneManager::LoadScene(buildIndex)) return false;
    m_world->ApplyPendingLoads();
    return true;
}

void TestHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_world->Frame();
}

void TestHost::StepSeconds(double seconds) {
    if (!(seconds > 0.0)) return;
    // Past a simulated day the frame count below would not fit its integer; no test needs more.
    if (seconds > kMaxStepSeconds) {
        Log::Warningf("StepSeconds: {} s is more than a simulated day; stepping {} s", seconds, kMaxStepSeconds);
        seconds = kMaxStepSeconds;
    }
    const double target = Time::time() + seconds;
    // Game time stands still while the time scale is 0; count real frames then, so a script always ends.
    const long long realFrames = static_cast<long long>(std::ceil(seconds / m_def.frameTime - 1e-9));
    for (long long n = 0; Time::time() + 1e-9 < target; ++n) {
        if (Time::timeScale() <= 0.0f && n >= realFrames) {
            Log::Warningf("StepSeconds: game time is paused; stopped after {} frames", n);
            return;
        }
        m_world->Frame();
    }
}

void TestHost::Swipe(SwipeDirection direction) {
    const glm::vec2 from = screenSize() * 0.5f;
    Drag(from, from + SwipeVector(direction) * SwipeGesture::kDistance, SwipeGesture::kMoveFrames);
}

void TestHost::Drag(glm::vec2 from, glm::vec2 to, int frames) {
    if (frames < 1) frames = 1;
    InputInjector::TouchDown(from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        InputInjector::TouchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
    InputInjector::TouchUp(to);
    Step();
}

void TestHost::Tap(glm::vec2 at) {
    InputInjector::TouchDown(at);
    Step();
    InputInjector::TouchUp(at);
    Step();
}

void TestHost::PressKey(Key key) {
    InputInjector::KeyDown(key);
    Step();
    InputInjector::KeyUp(key);
    Step();
    // An arrow key's swipe takes a few frames more; bounded in case something keeps input busy.
    for (int i = 0; i < 60 && m_input->busy(); ++i) Step();
}

GameObject* TestHost::Find(const std::string& name) const { return FindByName(name, true); }

nlohmann::ordered_json TestHost::prefs() const { return ScenarioDumps::Prefs(); }

bool TestHost::LogContains(const std::string& text) const { return Log::Contains(text); }

std::vector<AudioEvent> TestHost::audioEvents() const { return AudioBackend::Recorded(); }

bool TestHost::Screenshot(const std::string& path) { return m_world->GetSubsystem<Renderer2D>().SaveScreenshot(path); }

} // namespace engine
