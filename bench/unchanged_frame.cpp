// One frame of the game's Home screen with drawing on, at a window's 540 x 960: unchanged (recorded, found
// equal to the frame on screen, neither drawn nor presented), and the same frame drawn because the window asked.
#include "content/BuildList.h"

#include "engine/base/Log.h"
#include "engine/host/TestHost.h"
#include "engine/loop/World.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/detail/RenderDevice.h"

#include <benchmark/benchmark.h>

namespace {

void RunHome(benchmark::State& state, bool forceDraw) {
    engine::Log::SetConsole(false);
    engine::TestHost host;
    content::RegisterBuildList();
    host.LoadScene("Home");
    engine::Renderer2D& renderer = host.world().GetSubsystem<engine::Renderer2D>();
    renderer.device().ResizeOutput(540, 960); // a window's picture, scaled as the window runner's is
    host.world().SetDrawing(true);
    host.Step(3);
    const long long presented = renderer.presentedFrames();
    for (auto _ : state) {
        if (forceDraw) renderer.device().RequestRedraw();
        host.Step();
    }
    state.counters["drawn"] = static_cast<double>(renderer.presentedFrames() - presented);
}

void BM_HomeUnchangedFrame(benchmark::State& state) { RunHome(state, false); }
void BM_HomeFrameDrawn(benchmark::State& state) { RunHome(state, true); }

} // namespace

BENCHMARK(BM_HomeUnchangedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeFrameDrawn)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
