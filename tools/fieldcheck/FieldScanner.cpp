// FieldScanner: the derivation closure over all classes read, then the field and destroy-hook rules.
#include "tools/fieldcheck/FieldScanner.h"

#include "tools/fieldcheck/ClassReader.h"
#include "tools/fieldcheck/FieldRules.h"
#include "tools/fieldcheck/SourceText.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <tuple>

namespace fieldcheck {
namespace {

// Collects source texts, then checks them together. AddTree finds files and passes each to
// AddSource, which only stores them; Check parses every stored text, works out which classes are
// components, and applies the field and destroy-hook rules to those. Add all sources before
// calling Check, since a base class or the body of an OnDestroy may be in a different file from
// the class. Classes are matched by name alone, so classes with the same name pool their bases.
const std::set<std::string> kSkippedFolders = {"engine", "tests", "tools", "bench", "scripts", "assets", "cmake",
                                               "third_party", "CMakeFiles"};

// Whether the text between the braces calls Base::OnDestroy() for one of the bases.
bool CallsBaseOnDestroy(const std::string& text, std::size_t begin, std::size_t end,
                        const std::vector<std::string>& bases) {
    // The offsets must refer to this same text, the cleaned one, where comments and literals are
    // blank; a base call that is commented out therefore does not count.
    const std::string body = text.substr(begin, end - begin);
    for (std::size_t at = body.find("::OnDestroy"); at != std::string::npos; at = body.find("::OnDestroy", at + 1)) {
        // The qualifier before "::OnDestroy", template arguments removed ("Singleton<GameManager>" -> "Singleton").
        std::string before = ClassReader::WithoutTemplateArgs(body.substr(0, at));
        std::size_t e = before.size();
        while (e > 0 && before[e - 1] == ' ') --e;
        std::size_t b = e;
        while (b > 0 && (std::isalnum(static_cast<unsigned char>(before[b - 1])) || before[b - 1] == '_')) --b;
        // The identifier directly before "::" must equal one of the class's direct bases. With the
        // base "Singleton", "Singleton<GameManager>::OnDestroy()" matches; a call to a more
        // distant ancestor does not.
        const std::string qualifier = before.substr(b, e - b);
        if (std::find(bases.begin(), bases.end(), qualifier) != bases.end()) return true;
    }
    return false;
}

bool DeclaresOnDestroy(const std::string& member) {
    const std::size_t at = member.find("OnDestroy");
    // A qualified name is a call or an out-of-class definition, not a declaration of the hook in
    // this class.
    if (at == std::string::npos || member.find("::OnDestroy") != std::string::npos) return false;
    const std::size_t paren = member.find('(', at);
    // The 9 is the length of "OnDestroy". Only white space may stand between it and the '(', so
    // "OnDestroyed()" is rejected because "ed" is left over.
    return paren != std::string::npos && ClassReader::Collapse(member.substr(at + 9, paren - at - 9)).empty();
}

} // namespace

void FieldScanner::AddSource(const std::string& path, const std::string& text) { m_Sources.push_back({path, text}); }

int FieldScanner::AddTree(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    // Given an error code, the iterator constructors below yield an empty range for a folder that
    // cannot be opened, instead of throwing.
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& top : fs::directory_iterator(root, ec)) {
        const std::string name = top.path().filename().string();
        // Any name beginning with "build" is skipped, such as "build-debug", as are dot folders.
        // Files lying directly in the root are not read, because only directories pass.
        if (!top.is_directory() || kSkippedFolders.count(name) || name.rfind("build", 0) == 0 || name[0] == '.')
            continue;
        for (auto it = fs::recursive_directory_iterator(top.path(), ec); it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            const std::string ext = it->path().extension().string();
            if (it->is_regular_file() && (ext == ".h" || ext == ".hpp" || ext == ".cpp")) files.push_back(it->path());
        }
    }
    // Directory iteration has no specified order; sorting makes the order of reading repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        // generic_string gives forward slashes on every platform, so messages look the same
        // everywhere.
        AddSource(fs::relative(f, root, ec).generic_string(), ss.str());
    }
    return static_cast<int>(files.size());
}

std::vector<Finding> FieldScanner::Check() const {
    std::vector<std::unique_ptr<SourceText>> texts;
    std::vector<std::pair<const SourceText*, ClassDecl>> classes;
    std::map<std::string, std::set<std::string>> basesOf;
    for (const Source& s : m_Sources) {
        // Held by unique_ptr so that each SourceText keeps its address while the vector grows;
        // classes stores raw pointers to them.
        texts.push_back(std::make_unique<SourceText>(s.path, s.text));
        for (ClassDecl& c : ClassReader::Read(*texts.back())) {
            // The bases must be copied here, before the next statement moves the declaration away.
            basesOf[c.name].insert(c.bases.begin(), c.bases.end());
            classes.emplace_back(texts.back().get(), std::move(c));
        }
    }
    // Classes deriving from BaseBehaviour, through any chain of bases read.
    std::set<std::string> components = {"BaseBehaviour"};
    // Repeats until a round adds nothing. With A : B, B : C and C : BaseBehaviour, the map's name
    // order adds C in round one, B in round two, A in round three, and round four ends the loop.
    // Cycles cannot hang it, since a name is added only once.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, bases] : basesOf)
            if (!components.count(name))
                for (const std::string& b : bases)
                    if (components.count(b)) {
                        components.insert(name);
                        grew = true;
                        break;
                    }
    }

    std::vector<Finding> out;
    m_ComponentCount = 0;
    for (const auto& [src, cls] : classes) {
        // Tests the class's own bases, not its name, so BaseBehaviour itself is not counted as a
        // component.
        const bool isComponent = std::any_of(cls.bases.begin(), cls.bases.end(),
                                             [&](const std::string& b) { return components.count(b) != 0; });
        if (!isComponent) continue;
        ++m_ComponentCount;
        for (const MemberDecl& m : cls.members) {
            // A statement with a body is not reported as a field, whatever Judge makes of its
            // text.
            if (auto p = FieldRules::Judge(m.text); p && !m.hasBody) {
                out.push_back({cls.file, m.line, cls.name, p->field,
                               cls.file + ":" + std::to_string(m.line) + ": " + cls.name + "::" + p->field + " is " +
                                   p->what + ", which the release on destroy misses; hold it in " + p->suggestion});
            }
            if (!DeclaresOnDestroy(m.text)) continue;
            bool calls = m.hasBody && CallsBaseOnDestroy(src->text(), m.bodyBegin, m.bodyEnd, cls.bases);
            // Defined out of the class: look for "Class::OnDestroy(...) {" in every source read.
            for (std::size_t t = 0; !calls && !m.hasBody && t < texts.size(); ++t) {
                const std::string& text = texts[t]->text();
                const std::string head = cls.name + "::OnDestroy";
                for (std::size_t at = text.find(head); !calls && at != std::string::npos;
                     at = text.find(head, at + 1)) {
                    // Without this, a search for "Door::OnDestroy" would also accept
                    // "TrapDoor::OnDestroy".
                    if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_'))
                        continue; // the tail of a longer class name
                    // Whichever comes first tells the two apart: '{' opens a definition, while ';'
                    // ends a call or declaration, which is passed over.
                    const std::size_t open = text.find_first_of("{;", at);
                    if (open == std::string::npos || text[open] != '{') continue;
                    const std::size_t close = texts[t]->MatchBrace(open);
                    if (close != std::string::npos) calls = CallsBaseOnDestroy(text, open, close, cls.bases);
                }
            }
            // Also reached when no definition was found in any source, so a hook that is only
            // declared is reported too.
            if (!calls)
                out.push_back({cls.file, m.line, cls.name, "OnDestroy",
                               cls.file + ":" + std::to_string(m.line) + ": " + cls.name +
                                   "::OnDestroy does not call its base's OnDestroy, so the fields are never released"});
        }
    }
    std::sort(out.begin(), out.end(),
              [](const Finding& a, const Finding& b) { return std::tie(a.file, a.line) < std::tie(b.file, b.line); });
    return out;
}

} // namespace fieldcheck
