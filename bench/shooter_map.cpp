// One frame of the shooter menu's level map while a finger scrolls it: input, layout, the scroll view and the
// drawing of the whole screen at 1080 x 1920, with the 206 level stops, 41 road pieces and 60 star tiles.
#include "content/shooter/MenuScene.h"
#include "shooter/menu/menu.h"

#include "engine/base/Log.h"
#include "engine/host/TestHost.h"
#include "engine/input/InputInjector.h"
#include "engine/loop/World.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/detail/RenderDevice.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

namespace {

// A drag of 40 frames up the screen, 30 pixels a frame, then the finger goes back down to the top and drags
// again: the map keeps moving, and new stops and road pieces come into view all the time.
void BM_ShooterMapScrollFrame(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::TestHost host;
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuildList("Home", [](engine::Scene&) {});
    engine::SceneManager::AddToBuildList(content::kShooterMenuScene, content::BuildShooterMenuScene);
    engine::PlayerPrefs::SetInt("currentLevel", 40);
    host.LoadScene(content::kShooterMenuScene);
    host.Step(2);
    menu::instance->showLevelPanel();
    host.Step();
    engine::Renderer2D& renderer = host.world().GetSubsystem<engine::Renderer2D>();
    auto* content = host.Find("MapContent")->GetComponent<engine::RectTransform>();
    const float startY = content->anchoredPosition().y;
    long frame = 0;
    glm::vec2 finger{540.0f, 1500.0f};
    for (auto _ : state) {
        const int step = static_cast<int>(frame % 42);
        if (step == 0) {
            finger = {540.0f, 1500.0f};
            engine::InputInjector::TouchDown(finger);
        } else if (step < 41) {
            finger.y -= 30.0f;
            engine::InputInjector::TouchMove(finger);
        } else {
            engine::InputInjector::TouchUp(finger);
        }
        host.Step();
        renderer.RenderFrame();
        renderer.device().Present();
        ++frame;
    }
    state.counters["scrolled"] = startY - content->anchoredPosition().y;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frame), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_ShooterMapScrollFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
