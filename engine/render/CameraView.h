// The mapping between world units and screen pixels for one orthographic view.
#pragma once

#include "engine/render/Rect.h"

#include <glm/vec2.hpp>

namespace engine {

/// An orthographic view: where it looks, how much it sees, and the screen it fills. Screen pixels have their
/// origin at the bottom-left with y up, so swipe angles read the same in world and screen space.
struct CameraView {
    /// World point shown at the centre of the screen.
    glm::vec2 position{0.0f, 0.0f};
    /// Half the view's height in world units.
    float orthographicSize = 5.0f;
    /// Screen (logical picture) size in pixels.
    glm::vec2 screenSize{1080.0f, 1920.0f};

    /// Screen pixels per world unit (the same horizontally and vertically).
    float PixelsPerUnit() const { return screenSize.y / (2.0f * orthographicSize); }
    /// Width over height of the screen.
    float Aspect() const { return screenSize.x / screenSize.y; }
    /// A world point in screen pixels (origin bottom-left, y up).
    glm::vec2 WorldToScreen(glm::vec2 world) const { return (world - position) * PixelsPerUnit() + screenSize * 0.5f; }
    /// A screen pixel (origin bottom-left, y up) in world units.
    glm::vec2 ScreenToWorld(glm::vec2 screen) const { return (screen - screenSize * 0.5f) / PixelsPerUnit() + position; }
    /// The world rectangle the view shows.
    Rect WorldBounds() const {
        const glm::vec2 half{orthographicSize * Aspect(), orthographicSize};
        return {position.x - half.x, position.y - half.y, half.x * 2.0f, half.y * 2.0f};
    }
};

} // namespace engine
