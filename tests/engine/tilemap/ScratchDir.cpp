// Temporary folders and file helpers of the tile map tests.
#include "tests/engine/tilemap/ScratchDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tilemap_test {

// Makes a uniquely named temporary folder that is deleted with its owner, and gives the tests
// whole-file reading, writing and fixture paths.
ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "trezmo-tilemap-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string
    // and holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    m_Path = pattern;
}

ScratchDir::~ScratchDir() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(m_Path, ec);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(TREZMO_SOURCE_DIR) / "tests/engine/tilemap/fixtures" / name;
}

} // namespace tilemap_test
