// FixtureTree: a throw-away source tree of a few small files, for crafting includes the real tree must not hold.
#pragma once

#include <filesystem>
#include <string>

namespace layers_test {

/// A fresh folder under the test's temporary folder, removed when the fixture goes.
class FixtureTree {
public:
    /// Makes an empty tree named after the running test.
    FixtureTree();
    ~FixtureTree();
    FixtureTree(const FixtureTree&) = delete;
    FixtureTree& operator=(const FixtureTree&) = delete;

    /// Writes `text` to `file` (a path from the top of the tree), making its folders.
    void Write(const std::string& file, const std::string& text = "// a fixture file\n");
    /// The top of the tree.
    const std::filesystem::path& root() const { return m_root; }

private:
    std::filesystem::path m_root;
};

} // namespace layers_test
