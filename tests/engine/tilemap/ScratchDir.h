// A fresh temporary folder for one test, removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <string>

namespace tilemap_test {

/// A unique folder under the system's temporary directory.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    /// The folder.
    const std::filesystem::path& path() const { return m_Path; }
    /// A path inside the folder.
    std::string operator/(const std::string& name) const { return (m_Path / name).string(); }

private:
    std::filesystem::path m_Path;
};

/// The whole content of a file ("" when it cannot be read).
std::string ReadFile(const std::filesystem::path& path);
/// Writes text to a file, replacing it.
void WriteFile(const std::filesystem::path& path, const std::string& text);
/// A fixture file of the tile map tests.
std::filesystem::path Fixture(const std::string& name);

} // namespace tilemap_test
