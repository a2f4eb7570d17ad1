// FollowThePath: moves an enemy along a Catmull-Rom curve through its wave's path points.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

#include <glm/vec3.hpp>

#include <vector>

/// Progress runs evenly over the curve's sections, so a path takes 100 / `speed` seconds whatever its length.
/// At the end the object starts again (`loop`) or is destroyed.
class FollowThePath : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> path; ///< control points, set by the wave
    float speed = 20.0f;                              ///< percent of the path per second
    bool rotationByPath = false;                      ///< face along the path (nose = local down)
    bool loop = false;
    float currentPathPercent = 0.0f;
    std::vector<glm::vec3> pathPositions;             ///< the control points' world positions, taken by SetPath
    bool movingIsActive = false;

    /// Takes the control points and starts moving; a path of fewer than two points is refused with a log line.
    void SetPath();
    /// Moves along the path.
    void Update() override;

    /// The n + 2 points of the spline through n control points: ghost points continue the first and last segment,
    /// or, when the first and last points coincide, close the curve smoothly. Fewer than two points give none.
    static std::vector<glm::vec3> CreatePoints(const std::vector<glm::vec3>& points);
    /// The uniform Catmull-Rom spline through points[1 .. n] at t in [0, 1]; fewer than four points give the origin.
    static glm::vec3 Interpolate(const std::vector<glm::vec3>& points, float t);
    /// The position at `currentPathPercent` on the spline through the control points.
    glm::vec3 NewPositionByPath(const std::vector<glm::vec3>& points) const;

private:
    std::vector<glm::vec3> spline; // CreatePoints(pathPositions), made once by SetPath
};
