// EntryHeaders: the entry header of every engine folder against the folder's public headers.
#include "tests/layers/EntryHeaders.h"

#include "tests/layers/IncludeScanner.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace layers_test {

// Compares two sets of paths for each folder under engine: the .h files found on disk outside
// detail/, and the targets IncludeScanner::Read finds in the folder's entry header. Both are
// written from the root with forward slashes, so they can be compared as strings. Differences
// become lines of text, and an empty result means the tree passes.
std::vector<std::string> EntryHeaders::Problems(const fs::path& root) {
    std::vector<std::string> problems;
    const fs::path engine = root / "engine";
    if (!fs::is_directory(engine)) return {"no engine folder under " + root.string()};
    std::vector<std::string> folders;
    for (const auto& e : fs::directory_iterator(engine))
        if (e.is_directory()) folders.push_back(e.path().filename().string());
    // directory_iterator gives no fixed order; sorting keeps the folders in the same order from
    // run to run.
    std::sort(folders.begin(), folders.end());

    for (const std::string& folder : folders) {
        std::set<std::string> publicHeaders;
        for (const auto& e : fs::recursive_directory_iterator(engine / folder)) {
            const std::string rel = fs::relative(e.path(), root).generic_string();
            if (e.is_regular_file() && e.path().extension() == ".h" && rel.find("/detail/") == std::string::npos)
                publicHeaders.insert(rel);
        }
        // A folder without public headers, such as one holding just detail/, needs no entry
        // header.
        if (publicHeaders.empty()) continue;
        const std::string entry = "engine/" + folder + ".h";
        std::ifstream in(root / entry, std::ios::binary);
        if (!in) {
            problems.push_back(entry + " is missing: each engine folder has one entry header");
            // Going on would also list each public header of the folder as left out.
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        std::set<std::string> included;
        for (const IncludeDirective& d : IncludeScanner::Read(root, entry, text.str())) {
            if (d.target.find("/detail/") != std::string::npos)
                problems.push_back(entry + " includes the back end " + d.target);
            included.insert(d.target);
        }
        for (const std::string& header : publicHeaders)
            if (!included.count(header)) problems.push_back(entry + " leaves out " + header);
    }
    return problems;
}

} // namespace layers_test
