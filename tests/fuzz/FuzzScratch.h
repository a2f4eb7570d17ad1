// FuzzScratch: a private folder for fuzz targets whose parser reads files, and the quiet log they run with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

/// A folder made once per process (removed at exit), with the engine's log kept off the console.
class FuzzScratch {
public:
    /// The folder, made on first use; `shippedFiles` from the source tree are copied into it then.
    static const std::string& Folder();
    /// Writes the input as the file `name` inside the folder and gives its path.
    static std::string Write(const std::string& name, const uint8_t* data, size_t size);
    /// Copies a file of the source tree (a path relative to it) into the folder under its own name.
    static void CopyShipped(const std::string& relativePath);
};

} // namespace fuzz
