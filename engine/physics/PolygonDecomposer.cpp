// PolygonDecomposer: fans for convex outlines, ear clipping for concave ones.
#include "engine/physics/PolygonDecomposer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Cleans the outline, turns it counter-clockwise, then cuts it: a convex one into fans around its
// first corner, a concave one into triangles, clipping one ear at a time. The later tests rely on
// that winding, since a positive cross product then means a left turn.
constexpr size_t kMaxCorners = 8;
constexpr float kEps = 1e-7f;

float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const std::vector<glm::vec2>& p) {
    float a = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) {
        const glm::vec2& q = p[(i + 1) % p.size()];
        a += p[i].x * q.y - q.x * p[i].y;
    }
    return 0.5f * a;
}

// Expects a counter-clockwise triangle. Points on an edge count as inside, so a corner touching a
// candidate ear blocks it.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(a, b, p) >= -kEps && Cross(b, c, p) >= -kEps && Cross(c, a, p) >= -kEps;
}

} // namespace

bool PolygonDecomposer::Decompose(const std::vector<glm::vec2>& outline, std::vector<std::vector<glm::vec2>>& pieces,
                                  std::string& reason) {
    std::vector<glm::vec2> p;
    for (glm::vec2 v : outline)
        if (p.empty() || v != p.back()) p.push_back(v);
    while (p.size() > 1 && p.front() == p.back()) p.pop_back();
    if (p.size() < 3) {
        reason = "it has fewer than three distinct corners";
        return false;
    }
    float area = SignedArea(p);
    if (std::fabs(area) < kEps) {
        reason = "it has no area";
        return false;
    }
    if (area < 0.0f) std::reverse(p.begin(), p.end());

    const size_t n = p.size();
    bool convex = true;
    for (size_t i = 0; i < n && convex; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < -kEps) convex = false;
    if (convex) {
        // Neighbouring fans share a corner, so the step is 6: ten corners give {0, 1..7} and {0,
        // 7, 8, 9}.
        for (size_t i = 1; i + 1 < n; i += kMaxCorners - 2) {
            std::vector<glm::vec2> piece{p[0]};
            for (size_t k = i; k < n && k <= i + kMaxCorners - 2; ++k) piece.push_back(p[k]);
            pieces.push_back(std::move(piece));
        }
        return true;
    }

    std::vector<size_t> idx(n);
    for (size_t i = 0; i < n; ++i) idx[i] = i;
    size_t guard = 0;
    size_t i = 0;
    while (idx.size() > 3) {
        // guard counts the tries since the last ear. Once it passes twice the corners left, each
        // corner has been tried and no ear can be found.
        if (guard++ > 2 * idx.size()) {
            reason = "it crosses itself";
            pieces.clear();
            return false;
        }
        size_t m = idx.size();
        glm::vec2 a = p[idx[(i + m - 1) % m]], b = p[idx[i % m]], c = p[idx[(i + 1) % m]];
        // Reflex and straight corners are not ears.
        bool ear = Cross(a, b, c) > kEps;
        for (size_t k = 0; ear && k < m; ++k) {
            size_t v = idx[k];
            if (v == idx[(i + m - 1) % m] || v == idx[i % m] || v == idx[(i + 1) % m]) continue;
            if (InTriangle(p[v], a, b, c)) ear = false;
        }
        if (ear) {
            pieces.push_back({a, b, c});
            idx.erase(idx.begin() + static_cast<long>(i % m));
            guard = 0;
            // After the erase, i already points at the next corner, unless the last one was
            // removed.
            if (i >= idx.size()) i = 0;
        } else {
            i = (i + 1) % m;
        }
    }
    pieces.push_back({p[idx[0]], p[idx[1]], p[idx[2]]});
    return true;
}

} // namespace engine
