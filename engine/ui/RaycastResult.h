// RaycastResult: one UI graphic found under a screen point.
#pragma once

#include "engine/object/Ref.h"

#include <glm/vec2.hpp>

namespace engine {

class Canvas;
class GameObject;
class Graphic;

/// A graphic under the point of a UI ray cast. Results come front to back: the first is drawn on top.
struct RaycastResult {
    /// The object of the graphic that was hit.
    Ref<GameObject> gameObject;
    /// The graphic that was hit.
    Ref<Graphic> graphic;
    /// The root canvas it is drawn on.
    Ref<Canvas> canvas;
    /// Sorting order of that canvas.
    int sortingOrder = 0;
    /// Draw position within the canvas (higher is drawn later, so nearer the front).
    int depth = 0;
    /// The screen point cast at.
    glm::vec2 screenPosition{0.0f};

    /// True when something was hit.
    bool isValid() const { return static_cast<bool>(gameObject); }
};

} // namespace engine
