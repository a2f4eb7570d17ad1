// Tween phase cost: 1,000 running tweens advanced once, on plain values and on real transforms.
#include "engine/loop/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"

#include <benchmark/benchmark.h>

#include <glm/glm.hpp>

#include <vector>

namespace {

constexpr int kTweens = 1000;
constexpr float kFrame = 1.f / 60.f;

// Endless float and vector tweens with a spread of eases, durations and phases, as a busy screen has.
void BM_Advance1000ValueTweens(benchmark::State& state) {
    engine::TweenManager tweens;
    std::vector<float> floats(kTweens / 2, 0.f);
    std::vector<glm::vec3> vectors(kTweens / 2, glm::vec3(0.f));
    for (int i = 0; i < kTweens / 2; ++i) {
        const auto ease = static_cast<engine::Ease>(i % 31);
        float* f = &floats[i];
        glm::vec3* v = &vectors[i];
        tweens.To([f] { return *f; }, [f](float x) { *f = x; }, 1.f, 0.5f + 0.01f * (i % 50))
            .SetEase(ease)
            .SetLoops(-1);
        tweens.To([v] { return *v; }, [v](const glm::vec3& x) { *v = x; }, glm::vec3(1.f, 2.f, 0.f), 0.3f + 0.01f * (i % 70))
            .SetEase(ease)
            .SetLoops(-1)
            .SetDelay(0.001f * i);
    }
    for (auto _ : state) {
        tweens.Advance(kFrame, kFrame);
        benchmark::DoNotOptimize(floats.data());
        benchmark::DoNotOptimize(vectors.data());
    }
    state.counters["tweens"] = tweens.playingCount();
}
BENCHMARK(BM_Advance1000ValueTweens)->Unit(benchmark::kMicrosecond);

// The same count on engine transforms through the shortcuts: local moves, each tied to its object.
void BM_Advance1000TransformTweens(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < kTweens; ++i) {
        engine::Transform& t = engine::CreateGameObject("mover")->transform();
        engine::TweenLocalMove(t, glm::vec3(float(i % 10), 1.f, 0.f), 0.4f + 0.01f * (i % 40)).SetLoops(-1);
    }
    engine::TweenManager& tweens = engine::TweenManager::Get();
    for (auto _ : state) tweens.Advance(kFrame, kFrame);
    state.counters["tweens"] = tweens.playingCount();
}
BENCHMARK(BM_Advance1000TransformTweens)->Unit(benchmark::kMicrosecond);

// Endless sequences of four colour-like tweens and a callback, 250 of them (1,000 tweens inside).
void BM_Advance250Sequences(benchmark::State& state) {
    engine::TweenManager tweens;
    std::vector<glm::vec4> colours(kTweens / 4, glm::vec4(1.f));
    int calls = 0;
    for (int i = 0; i < kTweens / 4; ++i) {
        glm::vec4* c = &colours[i];
        engine::Sequence s = tweens.NewSequence();
        for (int k = 0; k < 4; ++k)
            s.Append(tweens.To([c] { return *c; }, [c](const glm::vec4& x) { *c = x; }, glm::vec4(float(k % 2)), 0.2f));
        s.AppendCallback([&calls] { ++calls; }).SetLoops(-1);
    }
    for (auto _ : state) {
        tweens.Advance(kFrame, kFrame);
        benchmark::DoNotOptimize(colours.data());
    }
    state.counters["sequences"] = tweens.playingCount();
}
BENCHMARK(BM_Advance250Sequences)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
