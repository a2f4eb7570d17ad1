// Drawing one 1080 x 1920 frame in the software renderer: a 30 x 50 grid of tiles and 100 sprites.
#include "engine/base/Log.h"
#include "engine/loop/World.h"
#include "engine/object/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/detail/RenderContext.h"
#include "engine/render/detail/RenderDevice.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kColumns = 30;
constexpr int kRows = 50;
constexpr int kSprites = 100;

// The level look: walls and painted floor in two tints over a dark background, sprites on top.
void BuildScene(bool tinted) {
    engine::Sprites::SetAssetDir(std::string(TREZMO_ASSET_DIR) + "/../tests/engine/render/fixtures");
    engine::GameObject* cam = engine::CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<engine::Camera>();
    // 36 px per unit: 30 one-unit cells across the 1080 px width.
    camera->SetOrthographicSize(1920.0f / (2.0f * 36.0f));
    cam->transform().SetPosition({kColumns * 0.5f, -kRows * 0.5f, 0.0f});

    std::shared_ptr<engine::Sprite> tile = engine::Sprites::Get("sprites/white_square.svg");
    const engine::Color wall = tinted ? engine::Color::FromBytes(70, 90, 140) : engine::Color::White();
    const engine::Color floor = tinted ? engine::Color::FromBytes(240, 180, 60) : engine::Color::White();
    engine::World::Get().GetSubsystem<engine::Renderer2D>().AddWorldDrawer(-100, [=](engine::RenderContext& ctx) {
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                ctx.DrawSprite(*tile, engine::Rect{float(c), float(-1 - r), 1.0f, 1.0f}, (r + c) % 3 ? floor : wall);
    });

    const char* names[] = {"sprites/red_square.svg", "sprites/blue_circle.svg", "sprites/frame_1.svg"};
    for (int i = 0; i < kSprites; ++i) {
        engine::GameObject* go = engine::CreateGameObject("Sprite");
        go->transform().SetPosition({1.0f + (i * 7) % 28, -1.0f - (i * 13) % 48, 0.0f});
        // A fifth of them turned, as bullets and spinning pieces are.
        if (i % 5 == 0) go->transform().SetRotation(float(i * 17 % 360));
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(names[i % 3]);
        r->SetSortingOrder(i % 4);
        if (tinted && i % 2) r->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.8f));
    }
}

void DrawFrames(benchmark::State& state, bool tinted) {
    engine::Log::SetConsole(false);
    engine::World world({.headless = true, .frameTime = 1.0 / 60.0, .seed = 1});
    BuildScene(tinted);
    engine::Renderer2D& renderer = world.GetSubsystem<engine::Renderer2D>();
    renderer.RenderFrame();  // first frame rasterises the SVGs into textures; later frames reuse them
    renderer.device().Present();
    for (auto _ : state) {
        renderer.RenderFrame();
        renderer.device().Present();  // finishes the queued drawing into the surface
    }
    state.counters["drawn"] = renderer.lastDrawnCount();
    engine::Sprites::Clear();
}

void BM_TilesAndSprites(benchmark::State& state) { DrawFrames(state, false); }
void BM_TintedTilesAndSprites(benchmark::State& state) { DrawFrames(state, true); }

} // namespace

BENCHMARK(BM_TilesAndSprites)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_TintedTilesAndSprites)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
