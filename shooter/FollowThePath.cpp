// FollowThePath: the spline, its ghost points, and the frame's step along it.
#include "shooter/FollowThePath.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/time/Time.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

// SetPath turns the wave's control points into a padded spline once, and Update then only advances
// currentPathPercent and evaluates that spline. Until SetPath succeeds, movingIsActive stays false
// and Update does nothing. Progress is a fraction from 0 to 1, shared out equally among the
// sections, so the object flies faster through long sections than through short ones.
std::vector<glm::vec3> FollowThePath::CreatePoints(const std::vector<glm::vec3>& points) {
    const size_t n = points.size();
    if (n < 2) return {};
    std::vector<glm::vec3> q(n + 2);
    std::copy(points.begin(), points.end(), q.begin() + 1);
    // Mirrors the neighbour: points at x = 0 and 10 get ghosts at -10 and 20.
    q[0] = q[1] + (q[1] - q[2]);
    q[n + 1] = q[n] + (q[n] - q[n - 1]);
    const glm::vec3 gap = q[1] - q[n];
    // Compares squared length, so ends closer than 0.00001 units count as a closed path. The
    // ghosts then come from the other end, giving both ends the same tangent and the loop no kink.
    if (glm::dot(gap, gap) < 1e-10f) {
        q[0] = q[n - 1];
        q[n + 1] = q[2];
    }
    return q;
}

glm::vec3 FollowThePath::Interpolate(const std::vector<glm::vec3>& q, float t) {
    if (q.size() < 4) return glm::vec3(0.0f);
    const int sections = static_cast<int>(q.size()) - 3;
    // Four sections at t = 0.6 give 2.4, so k = 2 and u = 0.4. The clamp keeps t = 1 in the last
    // section with u = 1; a larger t extends that section's curve instead of reading past the
    // array.
    const int k = std::clamp(static_cast<int>(std::floor(t * static_cast<float>(sections))), 0, sections - 1);
    const float u = t * static_cast<float>(sections) - static_cast<float>(k);
    const glm::vec3 a = q[static_cast<size_t>(k)];
    const glm::vec3 b = q[static_cast<size_t>(k) + 1];
    const glm::vec3 c = q[static_cast<size_t>(k) + 2];
    const glm::vec3 d = q[static_cast<size_t>(k) + 3];
    return 0.5f * (2.0f * b + (c - a) * u + (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) +
                   (-a + 3.0f * b - 3.0f * c + d) * (u * u * u));
}

glm::vec3 FollowThePath::NewPositionByPath(const std::vector<glm::vec3>& points) const {
    return Interpolate(CreatePoints(points), currentPathPercent);
}

void FollowThePath::SetPath() {
    currentPathPercent = 0.0f;
    pathPositions.clear();
    for (const auto& point : path)
        if (point) pathPositions.push_back(point->position());
    if (pathPositions.size() < 2) {
        engine::Log::Error("FollowThePath: " + gameObject().name + " needs a path of at least two points, it has " +
                           std::to_string(pathPositions.size()));
        movingIsActive = false;
        return;
    }
    spline = CreatePoints(pathPositions);
    transform().SetPosition(Interpolate(spline, 0.0f));
    if (!rotationByPath) transform().SetRotation(0.0f);
    movingIsActive = true;
}

void FollowThePath::Update() {
    if (!movingIsActive) return;
    // A speed of 20 adds 0.2 per second, so the path takes 5 seconds.
    currentPathPercent += speed / 100.0f * engine::Time::deltaTime();
    const glm::vec3 here = Interpolate(spline, currentPathPercent);
    transform().SetPosition(here);
    if (rotationByPath) {
        const glm::vec3 ahead = Interpolate(spline, currentPathPercent + 0.01f);
        // Flying straight down gives -90 + 90 = 0, the unturned pose. With almost no motion the
        // direction is meaningless, so the old rotation stays.
        const glm::vec2 along = glm::vec2(ahead - here);
        // Right axis along the motion, then a quarter turn left: the local down axis (the nose) leads.
        if (glm::dot(along, along) > 1e-12f)
            transform().SetRotation(glm::degrees(std::atan2(along.y, along.x)) + 90.0f);
    }
    if (currentPathPercent > 1.0f) {
        // Looping drops the overshoot and starts exactly at the first point.
        if (loop) currentPathPercent = 0.0f;
        else engine::Destroy(&gameObject());
    }
}
