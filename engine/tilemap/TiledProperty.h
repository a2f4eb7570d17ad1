// A custom property as the Tiled editor stores it on maps, tilesets and tiles.
#pragma once

#include <string>
#include <vector>

namespace engine {

/// One custom property. `value` is the text of the value: strings as they are, numbers and booleans as
/// JSON writes them ("3", "0.5", "true"), class values as compact JSON.
struct TiledProperty {
    std::string name;
    std::string type;  ///< "string", "int", "float", "bool", "color", "file", "object" or "class"
    std::string value;
};

/// The property of that name, or nullptr when the list has none.
const TiledProperty* FindTiledProperty(const std::vector<TiledProperty>& properties, const std::string& name);

} // namespace engine
