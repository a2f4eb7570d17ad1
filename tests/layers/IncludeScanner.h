// IncludeScanner: reads every #include of the C++ sources under a folder.
#pragma once

#include "tests/layers/IncludeDirective.h"

#include <filesystem>
#include <string>
#include <vector>

namespace layers_test {

/// Walks a source tree and lists its includes. Hidden folders and build folders (any folder holding a
/// CMakeCache.txt) are skipped, so a build inside the checkout is never read as source.
class IncludeScanner {
public:
    /// Every C++ source and header under `root`, as paths from the root, sorted.
    static std::vector<std::string> SourceFiles(const std::filesystem::path& root);
    /// Every #include of every source under `root`, in file order.
    static std::vector<IncludeDirective> Scan(const std::filesystem::path& root);
    /// The includes of one file's text. A quoted include names a tree file when its first folder is a
    /// top-level folder of `root` or when it exists beside the including file.
    static std::vector<IncludeDirective> Read(const std::filesystem::path& root, const std::string& file,
                                              const std::string& text);
};

} // namespace layers_test
