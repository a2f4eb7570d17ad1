// Finding: one component field (or destroy hook) that the release on destroy would miss.
#pragma once

#include <string>

namespace fieldcheck {

/// What the check reports: where, which class and field, and the message naming them.
struct Finding {
    std::string file;
    int line = 0;
    std::string className;
    std::string field; ///< the field's name, or "OnDestroy" for a hook that skips its base
    std::string message;
};

} // namespace fieldcheck
