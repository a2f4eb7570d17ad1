// CanvasResize: fits a canvas to the screen's shape and places its "SafeArea" child inside the safe area.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/RefField.h"

namespace engine {
class Canvas;
class CanvasScaler;
class RectTransform;
} // namespace engine

namespace Kelvo::Trezmo::UI {

/// Sits on a canvas's own object. When created it picks the scaler's match weight from the screen's shape
/// (tall phones fit the width, tablets and landscape screens the height) and anchors the direct child named
/// "SafeArea" to the platform's safe area. It runs once: later rotations or resizes are not followed.
class CanvasResize : public BaseBehaviour {
public:
    /// Runs Initialize.
    void Awake() override;
    /// The match weight ScaleCanvas gives a screen of that height / width: 0 (width) above 1.5, else 1 (height).
    static float MatchFor(float aspectRatio);

    /// Reads the screen's aspect ratio and the canvas components, then scales the canvas and applies the safe area.
    void Initialize();
    /// Sets the scaler's match weight: 0 (fit the width) above a height/width ratio of 1.5, else 1 (height).
    void ScaleCanvas();
    /// Anchors the "SafeArea" child to the safe area, moved 25 pixels up when it starts above the bottom edge.
    void ApplySafeArea();

    /// Screen height over width, as read by Initialize.
    float aspectRatio() const { return m_aspectRatio; }

private:
    RefField<engine::Canvas> m_canvas;
    RefField<engine::CanvasScaler> m_scaler;
    RefField<engine::RectTransform> m_rectTransform;
    RefField<engine::RectTransform> m_safeAreaTransform;
    float m_aspectRatio = 0.0f;
};

} // namespace Kelvo::Trezmo::UI
