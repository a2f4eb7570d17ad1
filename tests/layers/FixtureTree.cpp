// FixtureTree: folders and files of a crafted tree.
#include "tests/layers/FixtureTree.h"

#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace layers_test {

FixtureTree::FixtureTree() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "fixture";
    for (char& c : name)
        if (c == '/') c = '_';
    // The process id too: ctest runs each test in its own process, several at once.
    m_root = fs::path(::testing::TempDir()) / ("layers_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(m_root);
    fs::create_directories(m_root);
}

FixtureTree::~FixtureTree() {
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
}

void FixtureTree::Write(const std::string& file, const std::string& text) {
    const fs::path path = m_root / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace layers_test
