// UISystem: canvas registry, the input-phase hook and the overlay drawer.
#include "engine/ui/UISystem.h"

#include "engine/loop/World.h"
#include "engine/object/GameObject.h"
#include "engine/render/detail/RenderContext.h"
#include "engine/render/detail/RenderDevice.h"
#include "engine/render/Renderer2D.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/detail/UITextureCache.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIScenarioHooks.h"

#include <algorithm>

namespace engine {

UISystem::UISystem() : m_textures(std::make_unique<UITextureCache>()) {
    UIScenarioHooks::Install();
    // Looked up at each draw, so the drawer never outlives the subsystem it calls.
    World::Get().GetSubsystem<Renderer2D>().AddOverlayDrawer(
        [](RenderContext& ctx) {
            if (UISystem* ui = UISystem::Current()) ui->DrawCanvases(ctx);
        },
        kOverlayOrder);
}

UISystem::~UISystem() = default;

UISystem* UISystem::Current() { return World::Exists() ? World::Get().FindSubsystem<UISystem>() : nullptr; }

UISystem& UISystem::Ensure() { return World::Get().GetSubsystem<UISystem>(); }

void UISystem::Register(Canvas* canvas) {
    std::erase_if(m_canvases, [](const Ref<Canvas>& c) { return !c; });
    for (const Ref<Canvas>& c : m_canvases)
        if (c.get() == canvas) return;
    m_canvases.emplace_back(canvas);
}

std::vector<Canvas*> UISystem::RootCanvases() {
    std::erase_if(m_canvases, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& c : m_canvases)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c.get());
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return out;
}

void UISystem::ReadInput() {
    // A subsystem made during this phase can make the world call the phase again; input is read once.
    if (Time::frameCount() == m_lastInputFrame) return;
    m_lastInputFrame = Time::frameCount();
    for (Canvas* c : RootCanvases()) c->Refresh();
    if (EventSystem* es = EventSystem::current()) es->Process();
}

void UISystem::DrawCanvases(RenderContext& ctx) {
    m_textures->BeginFrame(ctx.device().sdl(), ctx.drawsToSurface());
    const std::vector<Canvas*> canvases = RootCanvases();
    if (canvases.empty()) return;
    // World calls (rotated quads, strips) take screen pixels while the UI draws.
    const CameraView saved = ctx.view();
    CameraView screen;
    screen.screenSize = ctx.screenSize();
    screen.orthographicSize = screen.screenSize.y * 0.5f;
    screen.position = screen.screenSize * 0.5f;
    ctx.SetView(screen);
    for (Canvas* c : canvases) {
        if (!c->isActiveAndEnabled()) continue; // a drawn graphic may not change that, but be safe
        c->Refresh();
        c->DrawTree(ctx);
    }
    ctx.ClearClip();
    ctx.SetView(saved);
}

std::vector<RaycastResult> UISystem::Raycast(glm::vec2 screenPoint) {
    std::vector<RaycastResult> out;
    const std::vector<Canvas*> canvases = RootCanvases();
    // Front canvases first; within one, the graphic drawn last first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<RaycastResult> hits;
        (*it)->RaycastTree(screenPoint, hits);
        out.insert(out.end(), hits.rbegin(), hits.rend());
    }
    return out;
}

} // namespace engine
