// LayerRules: which folder of the tree may include which, and who may reach the engine's back ends.
#pragma once

#include "tests/layers/IncludeDirective.h"

#include <string>
#include <vector>

namespace layers_test {

/// The layers of the tree, lowest first: engine; core; screens; the features (feedback, puzzle, purchases,
/// shooter), which never include each other except the puzzle reading the coin packs of purchases; content
/// and app on top; tools over the engine; tests, benchmarks and fuzz targets over everything.
/// Besides the folders, two rules keep the engine's back ends behind it:
///  - `engine/<folder>/detail/` headers are the engine's own; only the engine, its tests and the benchmarks
///    include them, and no public engine header does;
///  - SDL, Box2D, SQLite, librsvg, cairo and curl headers are included by no game folder, and SDL, Box2D,
///    SQLite, librsvg and cairo by no public engine header;
///  - the sound synthesiser, the field check and the level checker's slide rules build without the engine;
///  - a header shared outside its layer's links (the cell kinds, read by the level checker) includes only
///    the standard library.
class LayerRules {
public:
    /// The layer a file belongs to ("engine", "tests/engine", "puzzle"...), or "" when it has none.
    static std::string LayerOf(const std::string& file);
    /// Why the include breaks a rule, or "" when it is allowed.
    static std::string Check(const IncludeDirective& include);
    /// Every layer a file may belong to, for messages and for tests that walk the table.
    static std::vector<std::string> Layers();
};

} // namespace layers_test
