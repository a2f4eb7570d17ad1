// CanvasResize: the match weight by aspect ratio and the anchors of the safe area.
#include "puzzle/ui/CanvasResize.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Kelvo::Trezmo::UI {
namespace {

constexpr float kTabletRatio = 1.5f;   // at most this tall for its width: fit the height
constexpr float kSafeAreaLift = 25.0f; // pixels a raised safe area moves up, clear of the gesture bar

} // namespace

void CanvasResize::Awake() { Initialize(); }

void CanvasResize::Initialize() {
    m_aspectRatio = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    m_canvas = GetComponent<engine::Canvas>();
    m_scaler = GetComponent<engine::CanvasScaler>();
    m_rectTransform = GetComponent<engine::RectTransform>();
    engine::Transform* child = transform().Find("SafeArea");
    m_safeAreaTransform = child ? dynamic_cast<engine::RectTransform*>(child) : nullptr;
    ScaleCanvas();
    ApplySafeArea();
}

void CanvasResize::ScaleCanvas() {
    if (!m_scaler) {
        engine::Log::Warningf("CanvasResize on '{}': no canvas scaler to set", gameObject().name);
        return;
    }
    // Phones taller than 1.5 (1.78, 2.22 and the 1.5-to-1.8 band alike) fit the width.
    m_scaler->SetMatchWidthOrHeight(MatchFor(m_aspectRatio));
}

float CanvasResize::MatchFor(float aspectRatio) { return aspectRatio > kTabletRatio ? 0.0f : 1.0f; }

void CanvasResize::ApplySafeArea() {
    if (!m_safeAreaTransform || !m_canvas) return;
    const engine::Rect safe = engine::Screen::safeArea();
    const float y = safe.y > 0.0f ? safe.y + kSafeAreaLift : safe.y;
    const engine::Rect pixels = m_canvas->pixelRect();
    if (pixels.width <= 0.0f || pixels.height <= 0.0f) {
        engine::Log::Warningf("CanvasResize on '{}': the canvas covers no pixels", gameObject().name);
        return;
    }
    m_safeAreaTransform->SetAnchors({safe.x / pixels.width, y / pixels.height},
                                    {(safe.x + safe.width) / pixels.width, (y + safe.height) / pixels.height});
}

} // namespace Kelvo::Trezmo::UI
