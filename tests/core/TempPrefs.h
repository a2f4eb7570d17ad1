// A preference store on a fresh file in a temporary folder, closed and removed when the test ends.
#pragma once

#include "engine/prefs/PlayerPrefs.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace coretest {

/// Opens engine::PlayerPrefs on a new file for the lifetime of the object.
class TempPrefs {
public:
    TempPrefs() {
        std::string pattern = (std::filesystem::temp_directory_path() / "trezmo-core-XXXXXX").string();
        if (mkdtemp(pattern.data())) m_Dir = pattern;
        engine::PlayerPrefs::Open(file());
    }
    ~TempPrefs() {
        engine::PlayerPrefs::Close();
        std::error_code ec;
        if (!m_Dir.empty()) std::filesystem::remove_all(m_Dir, ec);
    }
    TempPrefs(const TempPrefs&) = delete;
    TempPrefs& operator=(const TempPrefs&) = delete;

    /// The store's file.
    std::string file() const { return (m_Dir / "prefs.sqlite").string(); }
    /// Closes the store and opens the same file again, as a new run of the application would.
    void Reopen() const {
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(file());
    }

private:
    std::filesystem::path m_Dir;
};

} // namespace coretest
