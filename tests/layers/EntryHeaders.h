// EntryHeaders: each engine folder's one header that says what the folder offers game code.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers_test {

/// Every folder `engine/<name>/` has an entry header `engine/<name>.h` beside it that includes each public
/// header of the folder (all but `detail/`) and nothing of `detail/`; so the entry header is the folder's
/// whole public face, and a header added to the folder without it is caught.
class EntryHeaders {
public:
    /// One line per missing entry header, header it leaves out, or back end it includes.
    static std::vector<std::string> Problems(const std::filesystem::path& root);
};

} // namespace layers_test
