// Laying out and drawing a 200-element canvas (a shop-like grid of cards) with the headless software renderer.
#include "engine/base/Log.h"
#include "engine/loop/World.h"
#include "engine/object/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/detail/RenderContext.h"
#include "engine/render/detail/RenderDevice.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/detail/UITextureCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 10;
constexpr int kElementsPerCard = 5; // card, icon, name, price badge, price text

std::shared_ptr<engine::Sprite> Art(const std::string& file) {
    return std::make_shared<engine::Sprite>(file, std::string(TREZMO_ASSET_DIR) + "/../tests/engine/ui/fixtures/" + file);
}

engine::RectTransform* Element(const std::string& name, engine::Transform& parent, glm::vec2 anchorMin,
                               glm::vec2 anchorMax, glm::vec2 size, glm::vec2 at) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, &parent);
    rt->SetLayout(anchorMin, anchorMax, {0.5f, 0.5f}, size, at);
    return rt;
}

// A grid of 40 cards filling the screen, each a sliced panel with an icon, a name and a price badge.
engine::RectTransform* BuildCanvas() {
    engine::GameObject* cam = engine::CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::FromBytes(24, 28, 38));
    engine::GameObject* go = engine::CreateGameObject("Canvas");
    auto* root = go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Canvas>();
    go->AddComponent<engine::CanvasScaler>();
    engine::RectTransform* grid = Element("Grid", *root, {0, 0}, {1, 1}, {-40, -40}, {0, 0});
    const auto panel = Art("panel.svg");
    const auto star = Art("star.svg");
    for (int i = 0; i < kColumns * kRows; ++i) {
        const float c = static_cast<float>(i % kColumns), r = static_cast<float>(i / kColumns);
        engine::RectTransform* card = Element("Card", *grid, {c / kColumns, 1 - (r + 1) / kRows},
                                              {(c + 1) / kColumns, 1 - r / kRows}, {-16, -16}, {0, 0});
        auto* bg = card->gameObject().AddComponent<engine::Image>();
        bg->SetSprite(panel);
        bg->SetType(engine::Image::Type::Sliced);
        bg->SetBorder({40, 40, 40, 40});
        bg->SetColor(engine::Color::FromBytes(40, 160, 150));
        auto* icon = Element("Icon", *card, {0.5f, 0.5f}, {0.5f, 0.5f}, {90, 90}, {-60, 10})
                         ->gameObject().AddComponent<engine::Image>();
        icon->SetSprite(star);
        auto* name = Element("Name", *card, {0, 1}, {1, 1}, {-20, 40}, {0, -26})
                         ->gameObject().AddComponent<engine::Text>();
        name->SetText("Item " + std::to_string(i + 1));
        name->SetFontSize(30);
        name->SetAlignment(engine::TextAnchor::MiddleCenter);
        engine::RectTransform* badge = Element("Badge", *card, {1, 0}, {1, 0}, {110, 50}, {-65, 35});
        badge->gameObject().AddComponent<engine::Image>()->SetColor(engine::Color::FromBytes(245, 130, 40));
        auto* price = Element("Price", *badge, {0, 0}, {1, 1}, {0, 0}, {0, 0})
                          ->gameObject().AddComponent<engine::Text>();
        price->SetText(std::to_string((i + 1) * 5));
        price->SetFontSize(32);
        price->SetColor(engine::Color::White());
        price->SetAlignment(engine::TextAnchor::MiddleCenter);
    }
    return grid;
}

// Each frame the grid's insets change, so every card, icon, label and badge is laid out again (and the
// labels measured again); then, unless only layout is timed, the canvas is drawn and the drawing finished.
// `outputDivisor` shrinks the offscreen picture the software renderer fills (logical size stays 1080 x 1920),
// which leaves the UI's own work and SDL's per-call cost with little pixel filling.
void LayOutAndDraw(benchmark::State& state, bool draw, int outputDivisor) {
    engine::Log::SetConsole(false);
    engine::World world({.headless = true, .frameTime = 1.0 / 60.0, .seed = 1});
    engine::Renderer2D& renderer = world.GetSubsystem<engine::Renderer2D>();
    engine::RenderDeviceDef def;
    def.outputWidth = 1080 / outputDivisor;
    def.outputHeight = 1920 / outputDivisor;
    renderer.Open(def);
    engine::RectTransform* grid = BuildCanvas();
    engine::UISystem& ui = engine::UISystem::Ensure();
    engine::RenderContext ctx(renderer.device());
    // Two frames first, one per grid size, so the labels and slices of both are made; later frames reuse them.
    for (int i = 0; i < 2; ++i) {
        grid->SetSizeDelta(glm::vec2(-40.0f - 4.0f * static_cast<float>(i)));
        ui.DrawCanvases(ctx);
        renderer.device().Present();
    }
    int frame = 0;
    for (auto _ : state) {
        grid->SetSizeDelta(glm::vec2(-40.0f - 4.0f * static_cast<float>(frame++ % 2)));
        if (draw) {
            ui.DrawCanvases(ctx);
            renderer.device().Present(); // finishes the queued drawing into the surface
        } else {
            benchmark::DoNotOptimize(grid->GetChild(0)->position());
        }
    }
    state.counters["elements"] = kColumns * kRows * kElementsPerCard;
    state.counters["textures"] = ui.textures().count();
}

void BM_UiLayout(benchmark::State& state) { LayOutAndDraw(state, false, 1); }
void BM_UiLayoutAndDrawTenthOutput(benchmark::State& state) { LayOutAndDraw(state, true, 10); }
void BM_UiLayoutAndDrawFullOutput(benchmark::State& state) { LayOutAndDraw(state, true, 1); }

} // namespace

BENCHMARK(BM_UiLayout)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_UiLayoutAndDrawTenthOutput)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_UiLayoutAndDrawFullOutput)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
