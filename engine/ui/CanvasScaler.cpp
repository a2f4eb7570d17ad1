// CanvasScaler: reference resolution matching.
#include "engine/ui/CanvasScaler.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    m_mode = mode;
    RefreshCanvas();
}

void CanvasScaler::SetReferenceResolution(glm::vec2 size) {
    // The negated tests also refuse NaN. ScaleFactorFor divides by both sides, so neither may
    // become zero.
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
        Log::Warningf("CanvasScaler: reference resolution {}x{} ignored", size.x, size.y);
        return;
    }
    m_reference = size;
    RefreshCanvas();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    m_match = mode;
    RefreshCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float weight) {
    m_matchWidthOrHeight = std::clamp(weight, 0.0f, 1.0f);
    RefreshCanvas();
}

void CanvasScaler::SetScaleFactor(float factor) {
    if (!(factor > 0.0f)) {
        Log::Warningf("CanvasScaler: scale factor {} ignored (must be above 0)", factor);
        return;
    }
    m_constantScale = factor;
    RefreshCanvas();
}

float CanvasScaler::ScaleFactorFor(glm::vec2 screen) const {
    if (m_mode == ScaleMode::ConstantPixelSize) return m_constantScale;
    // A screen without area would give a zero ratio, and Canvas::Refresh divides by the result, so
    // 1 is returned instead.
    if (!(screen.x > 0.0f) || !(screen.y > 0.0f)) return 1.0f;
    const float w = screen.x / m_reference.x, h = screen.y / m_reference.y;
    // A 1080 x 2400 screen against 1080 x 1920 gives w = 1 and h = 1.25, so Expand returns 1 and
    // Shrink 1.25.
    switch (m_match) {
    case ScreenMatchMode::Expand: return std::min(w, h);
    case ScreenMatchMode::Shrink: return std::max(w, h);
    case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending in log space keeps a 2x wider and 2x taller screen symmetric around a match of 0.5.
    const float lw = std::log2(w), lh = std::log2(h);
    // With w = 2, h = 0.5 and a match of 0.5 the logs 1 and -1 blend to 0, a factor of 1; a linear
    // blend would give 1.25.
    return std::exp2(lw + (lh - lw) * m_matchWidthOrHeight);
}

void CanvasScaler::RefreshCanvas() {
    // An inactive canvas can be passed over because its own OnEnable refreshes it.
    if (Canvas* c = GetComponent<Canvas>(); c && c->isActiveAndEnabled()) c->Refresh();
}

} // namespace engine
