// Camera: the orthographic view of the world drawn on screen, placed by its object's transform.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/render/CameraView.h"
#include "engine/render/Color.h"

#include <glm/vec3.hpp>

namespace engine {

/// An orthographic camera. It looks from its transform's position (so a position shake of the transform
/// shakes the picture) and sees `orthographicSize` world units above and below its centre.
/// Screen points have their origin at the bottom-left of the picture, y up, in logical pixels.
class Camera : public Behaviour {
public:
    /// Registers with the running world's Renderer2D.
    Camera();

    /// The camera the world is drawn with: the first active, enabled camera tagged "MainCamera", else the
    /// first active, enabled camera, in creation order; nullptr when there is none.
    static Camera* main();

    /// Half the view height in world units (5 by default).
    float orthographicSize() const { return m_OrthographicSize; }
    /// Sets the half height; values <= 0 are ignored with a warning.
    void SetOrthographicSize(float size);
    /// Colour of the picture behind the world.
    Color backgroundColor() const { return m_Background; }
    /// Sets the background colour (alpha is ignored).
    void SetBackgroundColor(const Color& color) { m_Background = color; }

    /// The view this frame: position from the transform, the screen from the render device.
    CameraView view() const;
    /// A world point as a screen point (z is kept).
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    /// A screen point as a world point (z is kept).
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    /// Creation order among cameras.
    unsigned long long creationIndex() const { return m_CreationIndex; }

private:
    float m_OrthographicSize = 5.0f;
    Color m_Background = Color::FromBytes(24, 28, 38);
    unsigned long long m_CreationIndex = 0;
};

} // namespace engine
