// GridInformation: named integer values attached to cells of a level's grid by the level template.
#pragma once

#include "engine/object/Component.h"

#include <glm/vec3.hpp>

#include <map>
#include <string>
#include <tuple>

namespace Kelvo::Trezmo::Level {

/// Optional data on a level template's grid object: per-cell integer properties. The level loader holds it
/// for the level's lifetime. Levels read from Tiled maps have none.
class GridInformation : public engine::Component {
public:
    /// Stores a value for the cell under the name.
    void SetPositionProperty(glm::ivec3 cell, const std::string& name, int value);
    /// The value stored for the cell under the name, or `defaultValue`.
    int GetPositionProperty(glm::ivec3 cell, const std::string& name, int defaultValue) const;
    /// Forgets every value.
    void Reset() { m_Values.clear(); }
    /// Number of stored values.
    int count() const { return static_cast<int>(m_Values.size()); }

private:
    std::map<std::tuple<int, int, int, std::string>, int> m_Values;
};

} // namespace Kelvo::Trezmo::Level
