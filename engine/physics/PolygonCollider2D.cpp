// PolygonCollider2D: the outline cut into pieces once, when it is set.
#include "engine/physics/PolygonCollider2D.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PolygonDecomposer.h"

namespace engine {

// Cuts the outline into convex pieces once, when it is set, and keeps them, so rebuilding the
// shapes only copies them. The old pieces are cleared first because Decompose appends; a refused
// outline stays in m_points but yields no shapes.
void PolygonCollider2D::SetPoints(std::vector<glm::vec2> points) {
    m_points = std::move(points);
    m_pieces.clear();
    std::string reason;
    if (!PolygonDecomposer::Decompose(m_points, m_pieces, reason))
        Log::Errorf("PolygonCollider2D on \"{}\" got an outline of {} point(s) that cannot be used: {}.",
                    gameObject().name, m_points.size(), reason);
    RefreshShapes();
}

void PolygonCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    for (const auto& piece : m_pieces) {
        ColliderShape s;
        // The stored pieces stay free of the offset, so a new offset needs no new cut.
        for (glm::vec2 p : piece) s.points.push_back(p + offset());
        out.push_back(std::move(s));
    }
}

} // namespace engine
