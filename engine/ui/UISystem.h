// UISystem: the UI's place in the frame: canvases follow the screen, pointers and keys become UI events,
// and the canvases are drawn over the world.
#pragma once

#include "engine/loop/Subsystem.h"
#include "engine/object/Ref.h"
#include "engine/render/Rect.h"
#include "engine/ui/RaycastResult.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Canvas;
class RenderContext;
class UITextureCache;

/// The world's UI subsystem, made by the first canvas or event system. In the input phase, right after input
/// is read, every root canvas follows the screen size and the current event system turns this frame's
/// touches and keys into UI events, so click handlers run before Update. It draws the root canvases as one
/// overlay of Renderer2D (order kOverlayOrder), after the world, in window runs and screenshots alike.
class UISystem : public Subsystem {
public:
    /// The overlay order the UI draws at among Renderer2D's overlays.
    static constexpr int kOverlayOrder = 0;

    UISystem();
    ~UISystem() override;

    /// The running world's UI subsystem, or nullptr when none was made (or no world runs).
    static UISystem* Current();
    /// The running world's UI subsystem, made when missing (a world must run).
    static UISystem& Ensure();

    /// Runs just after input (InputSystem is -1000).
    int order() const override { return -900; }
    /// Canvases follow the screen; the event system processes this frame's input.
    void ReadInput() override;

    /// Adds a canvas (kept until it is destroyed; only active, enabled root canvases draw).
    void Register(Canvas* canvas);
    /// The active, enabled root canvases in draw order (back to front).
    std::vector<Canvas*> RootCanvases();
    /// Draws every root canvas in order with screen-pixel world calls; the context's view is restored after.
    void DrawCanvases(RenderContext& ctx);
    /// Every ray cast target under the screen point, front to back.
    std::vector<RaycastResult> Raycast(glm::vec2 screenPoint);

    /// The textures the UI made for this world's renderer (text, slices).
    UITextureCache& textures() { return *m_textures; }

    /// A safe area set for this world, if any (see Screen).
    const std::optional<Rect>& safeAreaOverride() const { return m_safeArea; }
    /// Sets or clears the safe area of this world.
    void SetSafeAreaOverride(std::optional<Rect> area) { m_safeArea = area; }
    /// A density set for this world, if any (see Screen).
    const std::optional<float>& dpiOverride() const { return m_dpi; }
    /// Sets or clears the density of this world.
    void SetDpiOverride(std::optional<float> dpi) { m_dpi = dpi; }

private:
    std::vector<Ref<Canvas>> m_canvases;
    std::unique_ptr<UITextureCache> m_textures; // held apart so the public header names no SDL type
    std::optional<Rect> m_safeArea;
    std::optional<float> m_dpi;
    int m_lastInputFrame = -1;
};

} // namespace engine
