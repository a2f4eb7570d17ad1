// Renderer2D: the drawing subsystem. Advances animators, trails and particles, then draws the frame.
#pragma once

#include "engine/loop/Subsystem.h"
#include "engine/object/Ref.h"
#include "engine/render/RenderDeviceDef.h"
#include "engine/render/TilemapDrawer.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Animator;
class Camera;
class RenderContext;
class RenderDevice;
class Renderer;

/// The world's drawing. Each frame, in the animation phase, animators advance and then trails and particles;
/// when the frame is drawn the main camera's background is cleared, the world is drawn (renderers, tile maps
/// and world drawers sorted by sorting order, then creation order), and then overlay drawers (the UI) on top.
/// It owns the render device: a window when the application opens one, else an offscreen surface made on
/// first use. Headless worlds draw only for a screenshot.
class Renderer2D : public Subsystem {
public:
    /// Something that draws with the context: in world space (world drawers) or screen space (overlays).
    using DrawFn = std::function<void(RenderContext&)>;

    /// No device yet: it opens on Open() or on first use.
    Renderer2D();
    /// Closes the device and the textures made for it.
    ~Renderer2D() override;

    /// Opens (or reopens) the render device. Without a call, the first draw opens a headless 1080 x 1920 one.
    void Open(const RenderDeviceDef& def);
    /// The render device, opened headless with the default settings when none is open.
    RenderDevice& device();
    /// True when a device is open.
    bool hasDevice() const { return m_Device != nullptr; }
    /// The logical picture size in pixels (from the device, or from the settings it will be opened with).
    glm::vec2 screenSize() const;

    /// The camera the world is drawn with (see Camera::main()).
    Camera* mainCamera();

    /// Draws world and overlays into the device, without presenting.
    void RenderFrame();
    /// Draws the frame now and writes it as PNG; false (and a log line) when it could not be written.
    bool SaveScreenshot(const std::string& path);

    /// Adds a world drawer, sorted with the world renderers at `sortingOrder`; returns its id.
    int AddWorldDrawer(int sortingOrder, DrawFn draw);
    /// Adds an overlay drawer, called after the world in screen space; lower `order` draws first.
    int AddOverlayDrawer(DrawFn draw, int order = 0);
    /// Removes a world or overlay drawer by id (unknown ids are ignored).
    void RemoveDrawer(int id);

    /// Number of world renderers and drawers drawn by the last frame.
    int lastDrawnCount() const { return m_LastDrawn; }

    /// Called by Renderer's constructor.
    void Register(Renderer* renderer);
    /// Called by Camera's constructor.
    void Register(Camera* camera);
    /// Called by Animator's constructor.
    void Register(Animator* animator);
    /// A fresh, increasing creation number for renderers and drawers.
    static unsigned long long NextCreationIndex();

    /// Animation phase: animators advance, then trails and particles.
    void AdvanceAnimation(float dt) override;
    /// Draws the frame and shows it (windowed worlds, or headless ones with drawing on).
    void Draw() override;

private:
    struct Drawer {
        int id;
        int order;
        unsigned long long creationIndex;
        bool overlay;
        DrawFn draw;
    };

    RenderDeviceDef m_Def;
    std::unique_ptr<RenderDevice> m_Device;
    std::vector<Ref<Renderer>> m_Renderers;
    std::vector<Ref<Camera>> m_Cameras;
    std::vector<Ref<Animator>> m_Animators;
    std::vector<Ref<Renderer>> m_NewRenderers; // registered since the last animation phase
    std::vector<Ref<Renderer>> m_Advancing;    // the renderers whose Advance does something
    size_t m_LiveRenderersAtPrune = 0;
    std::vector<Drawer> m_Drawers;
    TilemapDrawer m_Tilemaps;
    int m_NextDrawerId = 1;
    int m_LastDrawn = 0;
};

} // namespace engine
