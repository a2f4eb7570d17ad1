// EllipseCollider2D: the ellipse's outline.
#include "shooter/EllipseCollider2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Builds the ellipse as evenly stepped angles scaled by the two radii and hands the corners to the
// polygon collider.
void EllipseCollider2D::SetEllipse(glm::vec2 radii, int segments) { SetPoints(Outline(radii, segments)); }

std::vector<glm::vec2> EllipseCollider2D::Outline(glm::vec2 radii, int segments) {
    const int n = std::max(3, segments);
    std::vector<glm::vec2> points;
    points.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // With 8 corners, i = 2 is a quarter turn and gives (0, radii.y); the first corner is not
        // repeated at the end.
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        points.emplace_back(radii.x * std::cos(a), radii.y * std::sin(a));
    }
    return points;
}
