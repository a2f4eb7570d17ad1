// GridInformation: the per-cell property store.
#include "puzzle/level/GridInformation.h"

namespace Kelvo::Trezmo::Level {

// Writing the same cell and name again replaces the value.
void GridInformation::SetPositionProperty(glm::ivec3 cell, const std::string& name, int value) {
    m_Values[{cell.x, cell.y, cell.z, name}] = value;
}

// A miss adds no entry, so asking for a value never changes count().
int GridInformation::GetPositionProperty(glm::ivec3 cell, const std::string& name, int defaultValue) const {
    auto it = m_Values.find({cell.x, cell.y, cell.z, name});
    return it != m_Values.end() ? it->second : defaultValue;
}

} // namespace Kelvo::Trezmo::Level
