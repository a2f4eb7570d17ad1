// Canvas: the root of a screen-space UI tree, drawn over the world and scaled by its canvas scaler.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/render/Rect.h"
#include "engine/ui/RaycastResult.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class RectTransform;
class RenderContext;

/// A screen-space overlay. A root canvas (one with no canvas above it) drives its own RectTransform to
/// cover the screen: world space under it is screen pixels (origin bottom-left), its rectangle is the screen
/// size divided by the scale factor, and its scale is that factor, so children lay out in reference units.
/// Root canvases are drawn after the world in ascending sorting order (equal orders in the order they were
/// enabled), each tree in sibling order with children after their parents. A canvas inside another one is
/// drawn as part of its parent's tree. The object needs a RectTransform.
class Canvas : public Behaviour {
public:
    /// Draw order among root canvases: higher is drawn later, on top.
    int sortingOrder() const { return m_sortingOrder; }
    /// Sets the draw order among root canvases.
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    /// Reference units to screen pixels: the scaler's factor, or the canvas's own when it has no scaler.
    float scaleFactor() const { return m_appliedScale; }
    /// Sets the factor used when the object has no CanvasScaler (values <= 0 are ignored with a warning).
    void SetScaleFactor(float factor);
    /// The screen rectangle the canvas covers, in pixels.
    Rect pixelRect() const;
    /// True when no canvas lies above this one.
    bool isRootCanvas() const;
    /// The topmost canvas above this one (itself for a root).
    Canvas* rootCanvas();
    /// The canvas's RectTransform, or nullptr when the object has a plain transform.
    RectTransform* rectTransform() const;

    /// Lays the canvas out again for the current screen and scaler now (they are also followed every frame).
    void Refresh();
    /// Refreshes every enabled canvas.
    static void ForceUpdateCanvases();

    /// For the UI system: draws this canvas's tree.
    void DrawTree(RenderContext& ctx);
    /// For the UI system: appends the graphics under `screenPoint` to `out`, in draw order (back to front).
    void RaycastTree(glm::vec2 screenPoint, std::vector<RaycastResult>& out);

    void Awake() override;
    void OnEnable() override;

private:
    int m_sortingOrder = 0;
    float m_ownScale = 1.0f;
    float m_appliedScale = 1.0f;
    glm::vec2 m_appliedScreen{-1.0f};
    bool m_warnedNoRect = false;
};

} // namespace engine
