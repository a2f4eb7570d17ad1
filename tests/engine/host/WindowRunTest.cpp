// A window run (on SDL's dummy video driver): it opens on the first scene, reads SDL's events, and ends
// cleanly on the close button, on Escape and on Application::Quit.
#include "engine/app/Application.h"
#include "engine/app/Runner.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace {

int g_updates = 0;
std::function<void()> g_onThirdFrame;

class Closer : public engine::Behaviour {
public:
    void Update() override {
        if (++g_updates == 3) g_onThirdFrame();
    }
};

void PushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

struct Case {
    const char* name;
    std::function<void()> close;
    int frames; // frames run in all
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class WindowRun : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("SDL_VIDEODRIVER")) m_oldDriver = old;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string dir = (std::filesystem::temp_directory_path() / "trezmo-window-XXXXXX").string();
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        m_dir = dir;
        engine::PlayerPrefs::Open(m_dir + "/prefs.sqlite"); // never the user's own store
        engine::Settings::Load(engine::Settings::DefaultsPath(), m_dir + "/settings.json");
        engine::Settings::Set("app.targetFrameRate", 0); // frames back to back: the test waits for nothing
        engine::Log::SetConsole(false);
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(m_dir);
        if (m_oldDriver) setenv("SDL_VIDEODRIVER", m_oldDriver->c_str(), 1);
        else unsetenv("SDL_VIDEODRIVER");
        engine::Log::SetConsole(true);
        engine::SceneManager::ClearBuildList();
    }

private:
    std::optional<std::string> m_oldDriver;
    std::string m_dir;
};

TEST_P(WindowRun, EndsCleanly) {
    g_updates = 0;
    g_onThirdFrame = GetParam().close;
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuildList("Start", [](engine::Scene&) {
        engine::CreateGameObject("closer")->AddComponent<Closer>();
    });
    engine::SceneManager::AddToBuildList("Other", [](engine::Scene&) {});
    EXPECT_EQ(engine::Runner::Run(engine::RunDef{}), 0);
    EXPECT_EQ(g_updates, GetParam().frames);
    EXPECT_FALSE(engine::Application::isHeadless());
    EXPECT_TRUE(engine::Log::Contains("Scene \"Start\" loaded."));
    EXPECT_TRUE(engine::Log::Contains("Closing."));
}

INSTANTIATE_TEST_SUITE_P(
    Runner, WindowRun,
    ::testing::Values(Case{"close_button",
                           [] {
                               SDL_Event e{};
                               e.type = SDL_QUIT;
                               SDL_PushEvent(&e);
                           },
                           4},
                      // SDL's events made in frame 3 are read at the start of frame 4, which still runs to its end.
                      Case{"escape", [] { PushKey(SDLK_ESCAPE); }, 4},
                      // Quit takes effect after the frame that asked for it.
                      Case{"application_quit", [] { engine::Application::Quit(); }, 3}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
