// FuzzScratch: the scratch folder under the system's temporary folder, and a console-free log.
#include "FuzzScratch.h"

#include "engine/base/Log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// Gives the fuzz targets of one process a temporary folder for inputs whose parsers read files.
// The first call of Folder runs MakeFolder, which silences the log, makes the folder and registers
// its removal. Write and CopyShipped go through Folder, so they need no set-up call.
std::string MakeFolder() {
    engine::Log::SetConsole(false);
    std::string pattern = (fs::temp_directory_path() / "trezmo-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    // This copy is made before the atexit call and so outlives the handler, while the string kept
    // by Folder is destroyed before the handler runs.
    static const std::string made = pattern;
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(made, ec);
    });
    return pattern;
}

} // namespace

const std::string& FuzzScratch::Folder() {
    static const std::string folder = MakeFolder();
    return folder;
}

std::string FuzzScratch::Write(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = (fs::path(Folder()) / name).string();
    // The stream is a temporary, closed at the end of this statement, so the file is written out
    // before its path is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    return path;
}

void FuzzScratch::CopyShipped(const std::string& relativePath) {
    const fs::path from = fs::path(TREZMO_SOURCE_DIR) / relativePath;
    std::error_code ec;
    fs::copy_file(from, fs::path(Folder()) / from.filename(), fs::copy_options::overwrite_existing, ec);
}

} // namespace fuzz
