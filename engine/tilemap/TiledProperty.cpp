// Lookup of Tiled custom properties by name.
#include "engine/tilemap/TiledProperty.h"

namespace engine {

const TiledProperty* FindTiledProperty(const std::vector<TiledProperty>& properties, const std::string& name) {
    for (const TiledProperty& p : properties)
        if (p.name == name) return &p;
    return nullptr;
}

} // namespace engine
