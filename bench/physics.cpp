// Cost of a physics step with a level's merged wall collider (target: a 200 x 200 map at most 1.5 times a
// 10 x 10 map) and of the character's 0.8-unit wall ray cast (target: at most 2 us).
#include "engine/loop/World.h"
#include "engine/object/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CompositeCollider2D.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/tilemap/Tile.h"
#include "engine/tilemap/Tilemap.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kWall = 8;

// Border walls plus a maze-like scatter of wall pieces inside, so a large map merges into many rectangles.
bool IsWall(int n, int x, int y) {
    if (x == 0 || y == 0 || x == n - 1 || y == n - 1) return true;
    return (x % 4 == 0 && y % 3 != 1) || (y % 5 == 0 && x % 7 == 3);
}

/// A level-sized world: the merged wall collider and the same few moving pieces whatever the map size.
struct Level {
    explicit Level(int n) : world(engine::WorldDef{.headless = true, .frameTime = 0.02, .seed = 1}) {
        engine::LayerMask::SetLayerName(kWall, "Wall");
        auto wall = std::make_shared<engine::Tile>();
        wall->colliderType = engine::TileColliderType::Grid;
        engine::GameObject* go = engine::CreateGameObject("Level Map");
        map = go->AddComponent<engine::Tilemap>();
        std::vector<std::pair<glm::ivec3, std::shared_ptr<engine::TileBase>>> tiles;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (IsWall(n, x, y)) tiles.push_back({{x, y, 0}, wall});
        map->SetTiles(tiles);
        go->SetLayer(kWall);
        go->AddComponent<engine::TilemapCollider2D>()->SetUsedByComposite(true);
        composite = go->AddComponent<engine::CompositeCollider2D>();
        go->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        // The character and a few bullets and skulls: dynamic trigger bodies moved by velocity near the start.
        for (int i = 0; i < 6; ++i) {
            engine::GameObject* m = engine::CreateGameObject("mover");
            m->transform().SetPosition({1.5f + 0.3f * i, 1.5f + (i % 3), 0});
            auto* box = m->AddComponent<engine::BoxCollider2D>();
            box->SetSize({0.8f, 0.8f});
            box->SetIsTrigger(true);
            auto* rb = m->AddComponent<engine::Rigidbody2D>();
            rb->SetVelocity({i % 2 ? 5.0f : -5.0f, i % 2 ? 0.0f : 5.0f});
            movers.push_back(rb);
        }
        physics = &engine::World::Get().GetSubsystem<engine::PhysicsWorld>();
        for (int i = 0; i < 50; ++i) Step(); // settle: the still walls fall asleep as in a running level
    }
    void Step() {
        if (++steps % 30 == 0)
            for (engine::Rigidbody2D* rb : movers) rb->SetVelocity(-rb->velocity()); // stay near the start
        physics->FixedStep(0.02f);
    }

    engine::World world;
    engine::Tilemap* map = nullptr;
    engine::CompositeCollider2D* composite = nullptr;
    engine::PhysicsWorld* physics = nullptr;
    std::vector<engine::Rigidbody2D*> movers;
    int steps = 0;
};

void BM_StepWithMergedMap(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    for (auto _ : state) level.Step();
    state.counters["rectangles"] = level.composite->shapeCount();
}
BENCHMARK(BM_StepWithMergedMap)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WallRaycast(benchmark::State& state) {
    Level level(200);
    const int mask = engine::LayerMask::GetMask("Wall");
    // The wall test from floor cells in the four directions, hits and misses alike.
    std::vector<std::pair<glm::vec2, glm::vec2>> rays;
    const glm::vec2 dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int y = 1; y < 199 && rays.size() < 512; y += 7)
        for (int x = 1; x < 199 && rays.size() < 512; x += 5)
            if (!IsWall(200, x, y)) rays.push_back({{x + 0.5f, y + 0.5f}, dirs[(x + y) % 4]});
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const auto& r = rays[i++ % rays.size()];
        engine::RaycastHit2D hit = engine::Physics2D::Raycast(r.first, r.second, 0.8f, mask);
        hits += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hitShare"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WallRaycast)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
