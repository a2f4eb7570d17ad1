// The drawing subsystem: animation phase, sorted world drawing, overlays, screenshots.
#include "engine/render/Renderer2D.h"

#include "engine/object/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/detail/RenderContext.h"
#include "engine/render/detail/RenderDevice.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

// Keeps the registered renderers, cameras and animators as Refs that can go dead, and drives two
// phases over them: AdvanceAnimation moves time-based state on, and RenderFrame gathers, sorts and
// draws what is active. Draw presents that frame, while SaveScreenshot writes it to a file
// instead. The device is built from m_Def on first use unless Open has made one. Loops that have
// not just called Prune must test each Ref before using it.
template <class T>
void Prune(std::vector<Ref<T>>& refs) {
    std::erase_if(refs, [](const Ref<T>& r) { return !r; });
}

} // namespace

Renderer2D::Renderer2D() = default;
Renderer2D::~Renderer2D() = default;

unsigned long long Renderer2D::NextCreationIndex() {
    static unsigned long long next = 0;
    return ++next;
}

void Renderer2D::Open(const RenderDeviceDef& def) {
    m_Def = def;
    // Destroys the old device first; assigning the new one directly would construct it while the
    // old one still exists.
    m_Device.reset();
    m_Device = std::make_unique<RenderDevice>(def);
}

RenderDevice& Renderer2D::device() {
    if (!m_Device) m_Device = std::make_unique<RenderDevice>(m_Def);
    return *m_Device;
}

glm::vec2 Renderer2D::screenSize() const {
    if (m_Device) return glm::vec2(m_Device->logicalSize());
    return {static_cast<float>(m_Def.logicalWidth), static_cast<float>(m_Def.logicalHeight)};
}

void Renderer2D::Register(Renderer* renderer) {
    // This runs inside Renderer's constructor, where a virtual call to advances() would still
    // reach the base version and return false.
    m_Renderers.emplace_back(renderer);
    m_NewRenderers.emplace_back(renderer); // its type is known only once it is built
}
void Renderer2D::Register(Camera* camera) { m_Cameras.emplace_back(camera); }
void Renderer2D::Register(Animator* animator) { m_Animators.emplace_back(animator); }

Camera* Renderer2D::mainCamera() {
    Prune(m_Cameras);
    Camera* first = nullptr;
    for (const Ref<Camera>& ref : m_Cameras) {
        Camera* c = ref.get();
        if (!c->isActiveAndEnabled()) continue;
        // The first active camera with the tag wins, in registration order. Otherwise the first
        // active one is used, and null means that none is active.
        if (c->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

void Renderer2D::AdvanceAnimation(float dt) {
    // Animators first, so trails and particles follow what this frame's clips did to the transforms.
    // By index: a clip may create objects (appended) or destroy them (they go at the end of the frame).
    bool gone = false;
    for (size_t i = 0; i < m_Animators.size(); ++i) {
        Animator* a = m_Animators[i].get();
        if (!a) gone = true;
        else if (a->isActiveAndEnabled()) a->Advance(dt);
    }
    if (gone) Prune(m_Animators);
    // Sorting out the newcomers after the animators lets a renderer created by a clip advance in
    // this same phase. One created during the loop below waits for the next phase.
    for (const Ref<Renderer>& r : m_NewRenderers)
        if (r && r->advances()) m_Advancing.push_back(r);
    m_NewRenderers.clear();
    gone = false;
    for (size_t i = 0; i < m_Advancing.size(); ++i) {
        Renderer* r = m_Advancing[i].get();
        if (!r) gone = true;
        else if (r->isActiveAndEnabled()) r->Advance(dt);
    }
    if (gone) Prune(m_Advancing);
    // Waiting until the list has more than doubled keeps pruning rare: with 100 entries left by
    // the last prune here, the next one runs at 201.
    if (m_Renderers.size() > 64 && m_Renderers.size() > 2 * m_LiveRenderersAtPrune) {
        Prune(m_Renderers); // dead entries are skipped when drawing; drop them now and then
        m_LiveRenderersAtPrune = m_Renderers.size();
    }
}

int Renderer2D::AddWorldDrawer(int sortingOrder, DrawFn draw) {
    // The creation number comes from the counter that renderers use, so at equal sorting order
    // both kinds stack by age.
    m_Drawers.push_back({m_NextDrawerId, sortingOrder, NextCreationIndex(), false, std::move(draw)});
    return m_NextDrawerId++;
}

int Renderer2D::AddOverlayDrawer(DrawFn draw, int order) {
    m_Drawers.push_back({m_NextDrawerId, order, NextCreationIndex(), true, std::move(draw)});
    return m_NextDrawerId++;
}

void Renderer2D::RemoveDrawer(int id) {
    std::erase_if(m_Drawers, [id](const Drawer& d) { return d.id == id; });
}

void Renderer2D::RenderFrame() {
    RenderDevice& dev = device();
    Camera* camera = mainCamera();
    dev.BeginFrame(camera ? camera->backgroundColor() : Color::Black());
    RenderContext context(dev);

    struct Item {
        int order;
        unsigned long long index;
        std::function<void(RenderContext&)> draw;
    };
    std::vector<Item> world;
    std::vector<const Drawer*> overlays;
    // Drawers are copied so one may add or remove drawers while the frame is drawn.
    const std::vector<Drawer> drawers = m_Drawers;
    // Without an active camera the world is skipped, but overlays are still drawn, over black.
    if (camera) {
        context.SetView(camera->view());
        // Pruning here is what lets the loop below use each Ref without a null test.
        Prune(m_Renderers);
        for (const Ref<Renderer>& ref : m_Renderers) {
            Renderer* r = ref.get();
            if (r->isActiveAndEnabled())
                world.push_back({r->sortingOrder(), r->creationIndex(), [r](RenderContext& ctx) { r->Draw(ctx); }});
        }
        for (TilemapDrawer::Item& t : m_Tilemaps.Collect())
            world.push_back({t.sortingOrder, t.creationIndex, std::move(t.draw)});
    }
    for (const Drawer& d : drawers) {
        // The pointer aims into the local copy, so it stays valid when a callback changes
        // m_Drawers.
        if (d.overlay) overlays.push_back(&d);
        else if (camera) world.push_back({d.order, d.creationIndex, d.draw});
    }
    std::sort(world.begin(), world.end(),
              [](const Item& a, const Item& b) { return a.order != b.order ? a.order < b.order : a.index < b.index; });
    for (const Item& item : world) item.draw(context);
    m_LastDrawn = static_cast<int>(world.size());

    std::stable_sort(overlays.begin(), overlays.end(), [](const Drawer* a, const Drawer* b) {
        return a->order != b->order ? a->order < b->order : a->creationIndex < b->creationIndex;
    });
    for (const Drawer* d : overlays) {
        // Each overlay starts unclipped, whatever clip the one before it left behind.
        context.ClearClip();
        d->draw(context);
    }
    context.ClearClip();
}

void Renderer2D::Draw() {
    RenderFrame();
    device().Present();
}

bool Renderer2D::SaveScreenshot(const std::string& path) {
    RenderFrame();
    return device().SaveScreenshot(path);
}

} // namespace engine
