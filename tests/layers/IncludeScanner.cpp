// IncludeScanner: directory walk and the #include lines of each file.
#include "tests/layers/IncludeScanner.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace layers_test {

namespace {

// Lists the #include lines of a source tree by reading text, without a preprocessor, so an include
// inside an inactive #if block is listed too. Scan takes the sorted paths from SourceFiles, loads
// each file and hands its text to Read, which also works alone on text that is in no file. Read
// looks at the disk below root to tell the tree's own headers from library ones.
bool IsSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".c";
}

bool Skipped(const fs::path& dir) {
    const std::string name = dir.filename().string();
    return (!name.empty() && name[0] == '.') || fs::exists(dir / "CMakeCache.txt");
}

std::string FirstFolder(const std::string& path) {
    const auto slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

std::vector<std::string> IncludeScanner::SourceFiles(const fs::path& root) {
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory()) {
            // Keeps the walk out of this folder. The root itself is not put to this test, so a
            // hidden root is still scanned.
            if (Skipped(it->path())) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && IsSource(it->path()))
            files.push_back(fs::relative(it->path(), root).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<IncludeDirective> IncludeScanner::Scan(const fs::path& root) {
    std::vector<IncludeDirective> all;
    for (const std::string& file : SourceFiles(root)) {
        std::ifstream in(root / file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::vector<IncludeDirective> found = Read(root, file, text.str());
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

std::vector<IncludeDirective> IncludeScanner::Read(const fs::path& root, const std::string& file,
                                                   const std::string& text) {
    // Captures the opening mark and the path. The # must come first on the line, so an include
    // behind // is not matched.
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<IncludeDirective> found;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::smatch m;
        if (!std::regex_search(line, m, directive)) continue;
        IncludeDirective d{file, number, m[2].str(), false};
        const std::string top = FirstFolder(d.target);
        // "." and ".." are directories too, so without the exclusion a relative path would be
        // taken here and not resolved against the including file.
        if (!top.empty() && top != "." && top != ".." && fs::is_directory(root / top)) {
            // <engine/...> and "engine/..." alike: the tree's own folders are never a library's.
            d.inTree = true;
        } else if (m[1] == "\"") {
            const fs::path beside = (fs::path(file).parent_path() / d.target).lexically_normal();
            if (fs::exists(root / beside)) {
                d.target = beside.generic_string();
                d.inTree = true;
            }
        }
        // "puzzle/../shooter/Ship.h" becomes "shooter/Ship.h", so the layer is judged by the
        // folder the path ends up in.
        if (d.inTree) d.target = fs::path(d.target).lexically_normal().generic_string();
        found.push_back(std::move(d));
    }
    return found;
}

} // namespace layers_test
