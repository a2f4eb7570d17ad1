// FieldScanner: checks every component deriving from BaseBehaviour for fields its release on destroy would miss.
#pragma once

#include "tools/fieldcheck/Finding.h"

#include <filesystem>
#include <string>
#include <vector>

namespace fieldcheck {

/// Reads the game's sources, works out which classes derive (directly or not) from BaseBehaviour, and reports
/// their fields of kinds the release cannot reach, and OnDestroy overrides that never call their base's.
class FieldScanner {
public:
    /// Adds one source file's text under a path used in the messages.
    void AddSource(const std::string& path, const std::string& text);
    /// Adds every .h, .hpp and .cpp file under the game folders of a source tree (every top-level folder but
    /// the engine, tests, tools, benchmarks, scripts, assets and build folders); returns how many it read.
    int AddTree(const std::filesystem::path& root);
    /// The findings, in file and line order.
    std::vector<Finding> Check() const;
    /// Number of classes deriving from BaseBehaviour found by the last Check.
    int componentCount() const { return m_ComponentCount; }

private:
    struct Source {
        std::string path;
        std::string text;
    };
    std::vector<Source> m_Sources;
    mutable int m_ComponentCount = 0;
};

} // namespace fieldcheck
