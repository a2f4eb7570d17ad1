// Advancing animators: 500 looping coins, the frame work of a level full of spinning pickups.
#include "engine/base/Log.h"
#include "engine/loop/World.h"
#include "engine/object/Objects.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kAnimators = 500;

// Each animator is advanced by a direct call and no world frame runs inside the timed loop, so the
// figure leaves out scheduling and drawing.
void BM_AdvanceAnimators(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::World world({.headless = true, .frameTime = 1.0 / 60.0, .seed = 1});
    // Plain pointers are enough here: the world is declared first, so it outlives the list, and
    // the loop destroys no object.
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < kAnimators; ++i) {
        engine::GameObject* go = engine::CreateGameObject("Coin");
        go->AddComponent<engine::SpriteRenderer>();
        auto* animator = go->AddComponent<engine::Animator>();
        animator->AddState("idle", "coin_idle");
        animator->AddState("collected", "coin_collected");
        animator->Play("idle");
        animators.push_back(animator);
    }
    for (auto _ : state)
        for (engine::Animator* a : animators) a->Advance(1.0f / 60.0f);
    // One iteration advances all 500 animators, so 1,000 iterations count as 500,000 items.
    state.SetItemsProcessed(state.iterations() * kAnimators);
}
BENCHMARK(BM_AdvanceAnimators)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
