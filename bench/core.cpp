// Frame cost of the engine core: 10,000 active components with an empty Update (target at most 0.5 ms a frame),
// and 10,000 routines resumed each frame from a wait for the next frame (target at most 1 ms a frame).
#include "engine/base/Log.h"
#include "engine/loop/World.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Routine.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kCount = 10000;

class Empty : public engine::Behaviour {
public:
    void Update() override {}
};

class Looper : public engine::Behaviour {
public:
    long long* resumed = nullptr;
    engine::Routine Loop() {
        for (;;) {
            co_await engine::NextFrame{};
            ++*resumed;
        }
    }
};

// One headless world on a one-scene build list, built by `build`, and run for one frame so everything started.
template <class Build>
void WithWorld(Build build, benchmark::State& state, const std::function<void()>& check = {}) {
    engine::Log::SetConsole(false);
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuildList("Bench", [&](engine::Scene&) { build(); });
    engine::World world({.headless = true, .frameTime = 1.0 / 60.0, .seed = 1});
    engine::SceneManager::LoadScene("Bench");
    world.ApplyPendingLoads();
    world.Frame();
    for (auto _ : state) world.Frame();
    if (check) check();
    engine::SceneManager::ClearBuildList();
}

void BM_FrameWithEmptyUpdates(benchmark::State& state) {
    WithWorld(
        [] {
            for (int i = 0; i < kCount; ++i) engine::CreateGameObject("c")->AddComponent<Empty>();
        },
        state);
    state.counters["components"] = kCount;
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Unit(benchmark::kMicrosecond);

void BM_FrameResumingRoutines(benchmark::State& state) {
    long long resumed = 0;
    WithWorld(
        [&] {
            auto* owner = engine::CreateGameObject("routines")->AddComponent<Looper>();
            owner->resumed = &resumed;
            for (int i = 0; i < kCount; ++i) owner->StartRoutine(owner->Loop());
        },
        state, [&] {
            // Every routine resumed once a frame (the warm-up frame included).
            if (resumed != static_cast<long long>(kCount) * (state.iterations() + 1))
                state.SkipWithError("routines were not all resumed every frame");
        });
    state.counters["routines"] = kCount;
}
BENCHMARK(BM_FrameResumingRoutines)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
