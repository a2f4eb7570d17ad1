// ShakeTween: a position shake that swings around its start and comes back to it.
#pragma once

#include "engine/tween/ShakeDef.h"
#include "engine/tween/TweenNode.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace engine {

/// Shakes a position given by accessors. The swing points are drawn once, when the shake starts (from
/// engine::Random when randomness is above 0), and the position runs straight between them.
class ShakeTween : public TweenNode {
public:
    /// A shake of `duration` seconds; bad settings are corrected with a log line.
    ShakeTween(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter, float duration,
               const ShakeDef& settings);

protected:
    void Startup() override;
    void Apply(float loopTime) override;
    void Rewind() override;

private:
    std::function<glm::vec3()> m_get;
    std::function<void(const glm::vec3&)> m_set;
    ShakeDef m_settings;
    glm::vec3 m_origin{0.f};
    std::vector<glm::vec3> m_points;  // offsets from the origin; the first and last are zero
};

} // namespace engine
