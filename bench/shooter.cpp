// The shoot-'em-up's costs: one frame of 300 enemies on paths among 2,000 bullets with their contacts (target:
// logic at most 2 ms a frame), and the endless level played headless (target: at least 500 times real time).
#include "content/shooter/EnemyPrefabs.h"
#include "content/shooter/ShooterLayers.h"
#include "content/shooter/ShooterLevels.h"

#include "shooter/DirectMoving.h"
#include "shooter/Enemy.h"
#include "shooter/FollowThePath.h"
#include "shooter/LevelController.h"
#include "shooter/MoreLevelConfig.h"
#include "shooter/Projectile.h"

#include "engine/host/TestHost.h"
#include "engine/object/Objects.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace {

// A field of enemies circling through a grid of bullets that stay put and pass through what they hit, so contacts
// begin and end every frame without anything being removed.
struct Crowd {
    engine::TestHost host;
    engine::GameObject* ring[8] = {};

    Crowd(int enemies, int bullets) {
        engine::SceneManager::ClearBuildList();
        engine::SceneManager::AddToBuildList("Field", [](engine::Scene&) {});
        host.LoadScene("Field");
        content::ShooterLayers::Register();
        engine::GameObject* cam = engine::CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>()->SetOrthographicSize(10.0f);
        engine::GameObject* lcObject = engine::CreateGameObject("LevelController");
        lcObject->tag = LevelController::TAG;
        lcObject->AddComponent<LevelController>();
        const content::ShooterCatalogue catalogue = content::EnemyPrefabs::Catalogue();
        for (int i = 0; i < 8; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / 8.0f;
            ring[i] = engine::CreateGameObject("Point");
            ring[i]->transform().SetPosition({4.5f * std::cos(a), 1.0f + 7.5f * std::sin(a), 0.0f});
        }
        engine::GameObject* closing = engine::CreateGameObject("Point");
        closing->transform().SetPosition(ring[0]->transform().position());
        for (int i = 0; i < enemies; ++i) {
            engine::GameObject* go = engine::Instantiate(catalogue.enemies.at("dart"));
            auto* enemy = go->GetComponent<Enemy>();
            enemy->health = 1 << 30;
            enemy->shotChance = 0;
            enemy->hitEffect = nullptr; // sparks are effects: the cost measured is the game's logic
            auto* path = go->GetComponent<FollowThePath>();
            for (engine::GameObject* p : ring) path->path.emplace_back(&p->transform());
            path->path.emplace_back(&closing->transform());
            path->speed = 5.0f;
            path->loop = true;
            path->SetPath();
            path->currentPathPercent = static_cast<float>(i) / static_cast<float>(enemies);
        }
        const int columns = 40;
        for (int i = 0; i < bullets; ++i) {
            const glm::vec3 at{-5.0f + 10.0f * static_cast<float>(i % columns) / columns,
                               -8.0f + 18.0f * static_cast<float>(i / columns) / (bullets / columns), 0.0f};
            engine::GameObject* go = engine::Instantiate(catalogue.bullets.at("laser"), nullptr, at, 0.0f);
            go->GetComponent<Projectile>()->destroyedByCollision = false;
            go->GetComponent<Projectile>()->damage = 0;
            go->GetComponent<DirectMoving>()->speed = 0.0f;
        }
        host.Step(10);
    }
};

void BM_ShooterCrowdFrame(benchmark::State& state) {
    Crowd crowd(300, 2000);
    for (auto _ : state) crowd.host.Step(1);
    state.SetLabel("300 enemies, 2000 bullets");
}
BENCHMARK(BM_ShooterCrowdFrame)->Unit(benchmark::kMillisecond);

// The same frame with the enemies alone and with the bullets alone, to show where the cost lies.
void BM_ShooterCrowdParts(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) crowd.host.Step(1);
}
BENCHMARK(BM_ShooterCrowdParts)->Args({300, 0})->Args({0, 2000})->Unit(benchmark::kMillisecond);

// Game seconds played per real second in the endless level, the map's level 7 with drawn waves.
void BM_ShooterEndlessLevel(benchmark::State& state) {
    engine::TestHost host;
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuildList("Home", [](engine::Scene&) {});
    engine::SceneManager::AddToBuildList("ShooterMenu", [](engine::Scene&) { content::ShooterLevels::AddMoreLevelConfig(); });
    content::ShooterLevels::Register();
    host.LoadScene("ShooterMenu");
    host.Step(1);
    MoreLevelConfig::instance->currentLevel = 7;
    host.LoadScene(content::ShooterLevels::INFINITE_SCENE);
    double played = 0.0;
    double wall = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        host.Step(60);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        played += 1.0;
        auto* lc = engine::FindObjectOfType<LevelController>();
        // A lost or won level is played again, so the waves keep coming.
        if (lc && lc->levelEnded()) {
            state.PauseTiming();
            host.LoadScene(content::ShooterLevels::INFINITE_SCENE);
            state.ResumeTiming();
        }
    }
    state.counters["timesRealTime"] = wall > 0.0 ? played / wall : 0.0;
}
BENCHMARK(BM_ShooterEndlessLevel)->Unit(benchmark::kMillisecond)->Iterations(120);

} // namespace

BENCHMARK_MAIN();
