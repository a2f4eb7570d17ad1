// Recording trail points and building the ribbon strip.
#include "engine/render/TrailRenderer.h"

#include "engine/object/Transform.h"
#include "engine/render/detail/RenderContext.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

// Keeps a list of ageing points and builds a ribbon of paired vertices from it. Advance expires
// old points, then appends the object's position once it has moved far enough. Draw works on a
// copy, so the live end it adds is not recorded.
void TrailRenderer::Advance(float dt) {
    for (Point& p : m_Points) p.age += dt;
    std::erase_if(m_Points, [this](const Point& p) { return p.age > m_Time; });
    if (!m_Emitting) return;
    const glm::vec3 pos = transform().position();
    const glm::vec2 here{pos.x, pos.y};
    // Measured from the last recorded point, not the last frame, so slow movement adds up until it
    // counts.
    if (m_Points.empty() || glm::distance(m_Points.back().position, here) >= m_MinVertexDistance)
        m_Points.push_back({here, 0.0f});
}

void TrailRenderer::Draw(RenderContext& context) {
    // The ribbon runs from the oldest point to the object itself while it emits.
    std::vector<Point> line = m_Points;
    if (m_Emitting) {
        const glm::vec3 pos = transform().position();
        const glm::vec2 here{pos.x, pos.y};
        if (line.empty() || glm::distance(line.back().position, here) > 1e-4f) line.push_back({here, 0.0f});
    }
    if (line.size() < 2) return;

    std::vector<glm::vec2> strip;
    std::vector<Color> colors;
    strip.reserve(line.size() * 2);
    colors.reserve(line.size() * 2);
    glm::vec2 lastNormal{0.0f, 1.0f};
    for (size_t i = 0; i < line.size(); ++i) {
        // An end point stands in for its own missing neighbour; inner points take the direction
        // from the one before to the one after.
        const glm::vec2 prev = line[i == 0 ? 0 : i - 1].position;
        const glm::vec2 next = line[std::min(i + 1, line.size() - 1)].position;
        const glm::vec2 dir = next - prev;
        // Where two points coincide, keep the last side so the ribbon does not twist.
        const glm::vec2 normal = glm::length(dir) > 1e-6f ? glm::normalize(glm::vec2(-dir.y, dir.x)) : lastNormal;
        lastNormal = normal;
        // The clamp matters when the lifetime is shortened after the last Advance, leaving points
        // older than it.
        const float f = std::clamp(line[i].age / m_Time, 0.0f, 1.0f);
        // With widths 0.3 to 0 and lifetime 0.3, a point aged 0.15 has f 0.5 and half width 0.075.
        const float half = 0.5f * (m_StartWidth + (m_EndWidth - m_StartWidth) * f);
        const Color c = Color::Lerp(m_StartColor, m_EndColor, f);
        strip.push_back(line[i].position + normal * half);
        strip.push_back(line[i].position - normal * half);
        colors.push_back(c);
        colors.push_back(c);
    }
    context.DrawPolygonStrip(strip, colors);
}

} // namespace engine
