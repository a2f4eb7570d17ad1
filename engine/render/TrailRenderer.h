// TrailRenderer: a ribbon through the recent positions of its object, narrowing and fading with age.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

/// Records the object's world position each frame while emitting and draws a ribbon through the points of
/// the last `time` seconds: `startWidth` and `startColor` at the object, `endWidth` and `endColor` at the
/// oldest point. Points age in game time; a trail that stops emitting fades out on its own.
class TrailRenderer : public Renderer {
public:
    /// Seconds a point lives (0.3 by default).
    float time() const { return m_Time; }
    /// Sets the lifetime of points (values <= 0 are ignored).
    void SetTime(float seconds) {
        if (seconds > 0.0f) m_Time = seconds;
    }
    /// Ribbon width in world units at the object.
    float startWidth() const { return m_StartWidth; }
    /// Ribbon width at the oldest point.
    float endWidth() const { return m_EndWidth; }
    /// Sets both widths.
    void SetWidth(float start, float end) {
        m_StartWidth = start;
        m_EndWidth = end;
    }
    /// Colour at the object.
    Color startColor() const { return m_StartColor; }
    /// Colour at the oldest point (the start colour fully transparent unless set).
    Color endColor() const { return m_EndColor; }
    /// Sets the start colour; the end colour becomes the same colour fully transparent.
    void SetColor(const Color& color) {
        m_StartColor = color;
        m_EndColor = color.WithAlpha(0.0f);
    }
    /// Sets both colours.
    void SetColors(const Color& start, const Color& end) {
        m_StartColor = start;
        m_EndColor = end;
    }
    /// Smallest move, in world units, that adds a point.
    float minVertexDistance() const { return m_MinVertexDistance; }
    /// Sets the smallest move that adds a point.
    void SetMinVertexDistance(float d) { m_MinVertexDistance = d < 0.0f ? 0.0f : d; }
    /// True while new points are recorded.
    bool emitting() const { return m_Emitting; }
    /// Starts or stops recording points (the existing ones fade out either way).
    void SetEmitting(bool emitting) { m_Emitting = emitting; }
    /// Removes every point at once.
    void Clear() { m_Points.clear(); }
    /// Number of recorded points.
    int positionCount() const { return static_cast<int>(m_Points.size()); }
    /// Recorded point `i`, oldest first.
    glm::vec2 GetPosition(int i) const { return m_Points.at(static_cast<size_t>(i)).position; }

    /// Ages points, drops the expired ones and records the object's position.
    void Advance(float dt) override;
    bool advances() const override { return true; }
    /// Draws the ribbon.
    void Draw(RenderContext& context) override;

private:
    struct Point {
        glm::vec2 position;
        float age;
    };

    std::vector<Point> m_Points;  // oldest first
    float m_Time = 0.3f;
    float m_StartWidth = 0.3f;
    float m_EndWidth = 0.0f;
    Color m_StartColor = Color::White();
    Color m_EndColor = Color::White().WithAlpha(0.0f);
    float m_MinVertexDistance = 0.05f;
    bool m_Emitting = true;
};

} // namespace engine
