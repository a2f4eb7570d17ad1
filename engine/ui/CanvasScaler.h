// CanvasScaler: the scale factor of a canvas from the screen size and a reference resolution.
#pragma once

#include "engine/object/Behaviour.h"

#include <glm/vec2.hpp>

namespace engine {

/// Decides how many screen pixels one reference unit of its canvas takes. With ScaleWithScreenSize (the
/// default) the screen is compared with the reference resolution (1080 x 1920): a match of 0 fits the width,
/// 1 fits the height, and values between blend the two on a logarithmic scale. ConstantPixelSize uses a fixed
/// factor. Changes re-lay the canvas out at once.
class CanvasScaler : public Behaviour {
public:
    /// How the factor is chosen.
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    /// How width and height are weighed with ScaleWithScreenSize. Expand takes the smaller of the two ratios, so
    /// the whole reference resolution stays visible on any screen shape (what a fixed design needs); Shrink takes
    /// the larger, so the reference fills the screen and overflows on one side.
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    /// How the factor is chosen.
    ScaleMode uiScaleMode() const { return m_mode; }
    /// Sets how the factor is chosen.
    void SetUiScaleMode(ScaleMode mode);
    /// The resolution the UI was designed for.
    glm::vec2 referenceResolution() const { return m_reference; }
    /// Sets the design resolution (each side must be above 0; otherwise a warning and no change).
    void SetReferenceResolution(glm::vec2 size);
    /// How width and height are weighed.
    ScreenMatchMode screenMatchMode() const { return m_match; }
    /// Sets how width and height are weighed.
    void SetScreenMatchMode(ScreenMatchMode mode);
    /// 0 fits the width, 1 the height.
    float matchWidthOrHeight() const { return m_matchWidthOrHeight; }
    /// Sets the weight (clamped to 0..1).
    void SetMatchWidthOrHeight(float weight);
    /// The factor used by ConstantPixelSize.
    float scaleFactor() const { return m_constantScale; }
    /// Sets the ConstantPixelSize factor (values <= 0 are ignored with a warning).
    void SetScaleFactor(float factor);

    /// The factor these settings give for a screen of that size in pixels.
    float ScaleFactorFor(glm::vec2 screenSize) const;

    void OnEnable() override { RefreshCanvas(); }
    void OnDisable() override { RefreshCanvas(); }

private:
    void RefreshCanvas();

    ScaleMode m_mode = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode m_match = ScreenMatchMode::MatchWidthOrHeight;
    glm::vec2 m_reference{1080.0f, 1920.0f};
    float m_matchWidthOrHeight = 0.0f;
    float m_constantScale = 1.0f;
};

} // namespace engine
