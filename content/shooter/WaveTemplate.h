// WaveTemplate: one wave of the designer data (waves.json) with its path.
#pragma once

#include "shooter/Shooting.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace content {

/// One wave template of waves.json.
struct WaveTemplate {
    std::string enemy;
    int count = 1;
    float speed = 20.0f;
    float timeBetween = 0.5f;
    bool rotationByPath = false;
    bool loop = false;
    Shooting shooting;
    std::vector<glm::vec2> path;
};

} // namespace content
