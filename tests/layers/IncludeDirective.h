// IncludeDirective: one #include line of a source file, as the layer check reads it.
#pragma once

#include <string>

namespace layers_test {

/// Where an include is and what it names. `target` is a path from the top of the tree for the tree's own
/// files (quoted includes relative to the including file are resolved), else the text between the brackets.
struct IncludeDirective {
    std::string file;       ///< the including file, from the top of the tree ("puzzle/flow/GameManager.cpp")
    int line = 0;           ///< 1-based
    std::string target;     ///< "engine/object/Ref.h", or "SDL.h" for a library header
    bool inTree = false;    ///< true when target is a file of the tree
};

} // namespace layers_test
