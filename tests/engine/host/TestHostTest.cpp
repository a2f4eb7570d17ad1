// The test host: gestures and the frames they take, throw-away preferences, the captured log, stepping by
// game time, scene loads and offscreen screenshots.
#include "engine/host/TestHost.h"

#include "HostScenes.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using engine::TestHost;

// One row of the table: a gesture to run on the host, and what the scene's recorder must hold
// afterwards. Touches and frames are checked separately because a gesture can take frames without
// touching the screen, as plain_key does with no touches in 2 frames.
struct GestureCase {
    const char* name;
    std::function<void(TestHost&)> gesture;
    std::vector<std::string> touches; // touch 0, one entry per frame it was down
    int frames;                       // frames the gesture took
};

// googletest finds this by argument-dependent lookup and prints the name; without it a failing row
// would be shown as raw bytes.
void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }

class Gestures : public ::testing::TestWithParam<GestureCase> {};

TEST_P(Gestures, InjectTouchesFrameByFrame) {
    const GestureCase& c = GetParam();
    host_test::RegisterScenes();
    TestHost host;
    ASSERT_TRUE(host.LoadScene("First"));
    host.Step(); // the recorder starts
    // Taken after the recorder's first step, so the difference below counts only the frames the
    // gesture itself ran.
    const int before = engine::Time::frameCount();
    c.gesture(host);
    EXPECT_EQ(host_test::g_touches, c.touches);
    EXPECT_EQ(engine::Time::frameCount() - before, c.frames);
}

// A swipe starts at the centre of the 1080 x 1920 screen and moves 30 px a frame: 540 + 4 x 30 =
// 660. The finger lifts where it last moved to, so the last position comes twice and the 120 px
// take 6 frames.
const std::vector<std::string> kSwipeRight = {"Began@540,960", "Moved@570,960", "Moved@600,960",
                                              "Moved@630,960", "Moved@660,960", "Ended@660,960"};

// The frame counts follow from the path. The drag covers 300 px in 3 moves of 100 px, and with one
// frame each for Began and Ended that makes 5; a tap has no moves and takes 2.
INSTANTIATE_TEST_SUITE_P(
    TestHost, Gestures,
    ::testing::Values(
        GestureCase{"swipe_right", [](TestHost& h) { h.Swipe(engine::SwipeDirection::Right); }, kSwipeRight, 6},
        // The arrow key makes the same swipe through the touch path.
        GestureCase{"arrow_key", [](TestHost& h) { h.PressKey(engine::Key::Right); }, kSwipeRight, 6},
        GestureCase{"swipe_down", [](TestHost& h) { h.Swipe(engine::SwipeDirection::Down); },
                    {"Began@540,960", "Moved@540,930", "Moved@540,900", "Moved@540,870", "Moved@540,840",
                     "Ended@540,840"}, 6},
        GestureCase{"drag", [](TestHost& h) { h.Drag(100, 100, 100, 400, 3); },
                    {"Began@100,100", "Moved@100,200", "Moved@100,300", "Moved@100,400", "Ended@100,400"}, 5},
        GestureCase{"tap", [](TestHost& h) { h.Tap(10, 20); }, {"Began@10,20", "Ended@10,20"}, 2},
        GestureCase{"plain_key", [](TestHost& h) { h.PressKey(engine::Key::F2); }, {}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TestHost, PreferencesLiveInATemporaryFileRemovedAfterwards) {
    host_test::RegisterScenes();
    std::string path;
    {
        // The inner scope ends this host's life, since the checks after it look at what its
        // destructor leaves behind. The path is copied to the outer variable because the host
        // can't be asked any more by then.
        TestHost host;
        path = host.prefsPath();
        EXPECT_EQ(engine::PlayerPrefs::path(), path);
        EXPECT_EQ(fs::path(path).parent_path(), fs::path(engine::Application::persistentDataPath()));
        engine::PlayerPrefs::SetInt("prefs_current_level", 7);
        engine::PlayerPrefs::SetFloat("volume", 0.1f);
        // The exact text also checks the float's form: 0.1f widened to a double would print as
        // 0.10000000149011612.
        EXPECT_EQ(host.prefs().dump(), R"({"prefs_current_level":7,"volume":0.1})");
        EXPECT_TRUE(fs::exists(path));
        EXPECT_TRUE(engine::AudioSystem::Backend().headless()); // sounds are recorded, not played
    }
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(fs::path(path).parent_path()));
    // A second host in the same process must start with an empty store, so that tests can't pass
    // values on to each other.
    TestHost next;
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("prefs_current_level"));
}

TEST(TestHost, CapturesTheLogFromAFreshStart) {
    {
        TestHost host;
        engine::Log::Info("a line from the first host");
        EXPECT_TRUE(host.LogContains("from the first host"));
    }
    // The first host is gone, but the process is the same, so a log kept from it would show up
    // here.
    TestHost host;
    EXPECT_FALSE(host.LogContains("from the first host"));
}

// The expected counts rest on 60 frames a second: 0.5 s is 30 frames, and at half time scale the
// game clock needs 60 for the same time. A part of a frame is rounded up, so 0.01 s takes 1 frame,
// while 0 s takes none.
TEST(TestHost, StepsSecondsOfGameTime) {
    struct Case {
        float timeScale;
        double seconds;
        int frames;
    };
    // At 0 the game clock stands still: the host stops after the frames the time would take at full speed.
    for (const Case& c : {Case{1, 0.5, 30}, Case{0.5f, 0.5, 60}, Case{1, 0.01, 1}, Case{1, 0, 0}, Case{0, 0.5, 30}}) {
        TestHost host;
        engine::Time::SetTimeScale(c.timeScale);
        host.StepSeconds(c.seconds);
        // Compared without a starting value, so each new host must also set the frame count back
        // to 0.
        EXPECT_EQ(engine::Time::frameCount(), c.frames) << c.timeScale << " " << c.seconds;
        EXPECT_EQ(host.LogContains("game time is paused"), c.timeScale == 0) << c.timeScale;
    }
}

TEST(TestHost, LoadsScenesAndFindsObjects) {
    host_test::RegisterScenes();
    TestHost host;
    // An unknown scene name is reported by the return value and a log line, and the host stays
    // usable for the loads that follow.
    EXPECT_FALSE(host.LoadScene("Nowhere"));
    EXPECT_TRUE(host.LogContains("\"Nowhere\" is not in the build list"));
    ASSERT_TRUE(host.LoadScene("First"));
    ASSERT_NE(host.Find("Hidden"), nullptr); // inactive objects are found too
    EXPECT_FALSE(host.Find("Hidden")->activeInHierarchy());
    // A scene can also be loaded by its place in the build list, counted from 0, so 1 is the
    // second entry.
    ASSERT_TRUE(host.LoadScene(1));
    EXPECT_EQ(engine::Application::activeSceneName(), "Second");
    EXPECT_NE(host.Find("Other"), nullptr);
    EXPECT_EQ(host.Find("Box"), nullptr);
}

TEST(TestHost, ScreenshotsThePictureAtTheScreenSize) {
    host_test::RegisterScenes();
    engine::TestHostDef def;
    def.screenWidth = 540;
    def.screenHeight = 960;
    TestHost host(def);
    ASSERT_TRUE(host.LoadScene("First"));
    host.Step();
    // The shot goes into the host's temporary data directory, which is removed together with the
    // host.
    const fs::path file = fs::path(engine::Application::persistentDataPath()) / "shot.png";
    ASSERT_TRUE(host.Screenshot(file.string()));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The PNG may load in another pixel layout. RGBA32 puts the bytes in memory in the order R, G,
    // B, A on every platform, which the px[0] to px[2] checks below rely on.
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
    // The centre pixel: row 480 and column 270 of a 540 x 960 picture. Rows are stepped by pitch,
    // not by width x 4, because SDL may pad them; a pixel within the row is 4 bytes.
    const auto* px = static_cast<const Uint8*>(png->pixels) + 480 * png->pitch + 270 * 4;
    EXPECT_EQ(px[0], host_test::kBackground.R8());
    EXPECT_EQ(px[1], host_test::kBackground.G8());
    EXPECT_EQ(px[2], host_test::kBackground.B8());
    SDL_FreeSurface(png);
}

} // namespace
