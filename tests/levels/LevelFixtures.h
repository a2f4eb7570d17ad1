// Shared pieces of the level tests: grids from text, the shipped maps, and scratch folders.
#pragma once

#include "puzzle/rules/LevelGrid.h"

#include <filesystem>
#include <string>
#include <vector>

namespace levels_test {

/// A grid from text rows (LevelGrid::FromText); fails the test on a bad drawing.
levelcheck::LevelGrid Grid(const std::vector<std::string>& rows);
/// The folder of the shipped level maps.
std::filesystem::path LevelsFolder();
/// Every shipped level_L_S.tmj, in play order.
std::vector<std::string> ShippedMaps();
/// Text of a whole file; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& path);

/// A fresh folder under the build tree for one test, removed with its content afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    /// The folder.
    const std::filesystem::path& Path() const { return m_Path; }
    /// Writes a file in the folder and gives its path.
    std::string Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path m_Path;
};

} // namespace levels_test
