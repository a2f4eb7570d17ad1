// FieldRules: telling fields from other statements, and the kinds of field the release misses.
#include "tools/fieldcheck/FieldRules.h"

#include "tools/fieldcheck/ClassReader.h"

#include <array>
#include <cctype>
#include <utility>
#include <vector>

namespace fieldcheck {
namespace {

// Decides from the text of one class-body statement whether it declares a field worth reporting.
// Judge first discards statements that are not instance fields, then trims the declaration down to
// a type and a name, and last compares that type with the known kinds. The work is purely textual,
// with no lookup of declarations, so a container hidden behind an alias is not recognised. The
// helpers share no state, but the order of the steps matters, because each relies on what earlier
// ones have cut off.
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A hit counts only when no identifier character touches it on either side. "static" is therefore
// found in "inline static int n" but not in "static_cast", where '_' follows it.
bool HasWord(const std::string& s, const std::string& word) {
    for (std::size_t i = s.find(word); i != std::string::npos; i = s.find(word, i + 1)) {
        const bool startOk = i == 0 || !IsIdentChar(s[i - 1]);
        const std::size_t after = i + word.size();
        if (startOk && (after >= s.size() || !IsIdentChar(s[after]))) return true;
    }
    return false;
}

// The boundary test keeps "constexpr" from passing as "const".
bool StartsWithWord(const std::string& s, const std::string& word) {
    return s.compare(0, word.size(), word) == 0 && (s.size() == word.size() || !IsIdentChar(s[word.size()]));
}

// Cuts the statement at the first top-level '=' or ','; keeps "operator=" out of it (functions are gone by now).
std::string FirstDeclarator(const std::string& s) {
    // Commas inside template arguments or parentheses do not cut: "std::map<K, V> m = x" gives
    // "std::map<K, V> m ". For "int a, b" the result is "int a", so only the first name is judged.
    int angle = 0, paren = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '<') ++angle;
        // A '>' with no open '<' is ignored; a negative count would keep the test for zero below
        // from matching.
        if (c == '>' && angle > 0) --angle;
        if (c == '(') ++paren;
        if (c == ')') --paren;
        if (angle == 0 && paren == 0 && (c == '=' || c == ',')) return s.substr(0, i);
    }
    return s;
}

struct Kind {
    const char* type; // the type as written after "std::" or a namespace, before '<'
    // When true, the name also counts without "std::". When false, a bare "list" or "set" is taken
    // for some other type and left alone.
    bool unqualifiedToo;
    const char* what;
    const char* suggestion;
};

const std::vector<Kind>& StdKinds() {
    static const std::vector<Kind> kinds = {
        {"vector", true, "a plain std::vector", "Kelvo::List<T>"},
        {"list", false, "a plain std::list", "Kelvo::List<T>"},
        {"deque", false, "a plain std::deque", "Kelvo::List<T>"},
        {"forward_list", false, "a plain std::forward_list", "Kelvo::List<T>"},
        {"array", true, "a plain std::array", "Kelvo::Array<T, N>"},
        {"map", true, "a plain std::map", "Kelvo::Dict<K, V>"},
        {"unordered_map", true, "a plain std::unordered_map", "Kelvo::Dict<K, V>"},
        {"multimap", false, "a plain std::multimap", "Kelvo::Dict<K, V>"},
        {"unordered_multimap", false, "a plain std::unordered_multimap", "Kelvo::Dict<K, V>"},
        {"set", false, "a plain std::set", "Kelvo::List<T> or Kelvo::Dict<K, V>"},
        {"unordered_set", false, "a plain std::unordered_set", "Kelvo::List<T> or Kelvo::Dict<K, V>"},
        {"multiset", false, "a plain std::multiset", "Kelvo::List<T>"},
        {"string", true, "a plain std::string", "Kelvo::String"},
        {"basic_string", false, "a plain std::basic_string", "Kelvo::String"},
        {"shared_ptr", false, "a plain std::shared_ptr", "Kelvo::Field<std::shared_ptr<T>>"},
        {"unique_ptr", false, "a plain std::unique_ptr", "Kelvo::Field<std::unique_ptr<T>>"},
        {"weak_ptr", false, "a plain std::weak_ptr", "Kelvo::Field<std::weak_ptr<T>>"},
        {"function", false, "a plain std::function", "Kelvo::Field<std::function<...>>"},
    };
    return kinds;
}

// Consulted only for const declarations; without const these types are accepted.
const std::array<const char*, 6> kReleaseFields = {"List", "Array", "Dict", "RefField", "String", "Field"};

// The type's name without leading qualifiers and "::", up to its template arguments ("std::map<K,V>" -> "map").
std::pair<std::string, std::string> SplitQualifier(const std::string& type) {
    std::string t = type;
    if (t.compare(0, 2, "::") == 0) t = t.substr(2);
    // The arguments are cut off before the search for "::", so a qualifier inside them is not
    // mistaken for the type's own: "std::map<a::K,V>" gives {"std", "map"}.
    const std::size_t angle = t.find('<');
    const std::string head = t.substr(0, angle);
    const std::size_t q = head.rfind("::");
    if (q == std::string::npos) return {"", head};
    return {head.substr(0, q), head.substr(q + 2)};
}

std::string RemoveSpacesAroundPunctuation(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ' ') {
            const char prev = out.empty() ? ' ' : out.back();
            const char next = i + 1 < s.size() ? s[i + 1] : ' ';
            // A space survives only between two identifier characters, so "unsigned int" keeps its
            // space while "Foo * " becomes "Foo*". Judge needs this to read '*' or '&' as the last
            // character of the type.
            if (!IsIdentChar(prev) || !IsIdentChar(next)) continue;
        }
        out += s[i];
    }
    return out;
}

} // namespace

std::optional<FieldProblem> FieldRules::Judge(const std::string& statement) {
    const std::string s = ClassReader::Collapse(statement);
    if (s.empty()) return std::nullopt;
    for (const char* skip : {"using", "typedef", "friend", "template", "enum", "class", "struct", "union",
                             "static_assert", "namespace", "return"})
        if (StartsWithWord(s, skip)) return std::nullopt;
    // Template arguments are removed first, so the parentheses in "std::function<void(int)> cb" do
    // not make the field look like a function.
    const std::string bare = ClassReader::WithoutTemplateArgs(s);
    if (HasWord(bare, "static") || HasWord(bare, "friend") || HasWord(bare, "typedef")) return std::nullopt;
    // A function head: a '(' before any initialiser (member function pointers are not fields we check).
    {
        const std::size_t paren = bare.find('(');
        const std::size_t eq = bare.find('=');
        // In "int Get() = 0" the '(' comes before the '=', so it is a function; in "int n = f(1)"
        // the '=' comes first, so it remains a field.
        if (paren != std::string::npos && (eq == std::string::npos || paren < eq)) return std::nullopt;
        // Needed for "operator=(", where the '=' precedes the '(' and the test above lets the
        // statement through.
        if (bare.find("operator") != std::string::npos) return std::nullopt;
    }

    std::string decl = ClassReader::Collapse(FirstDeclarator(s));
    // Drop a trailing brace initialiser and a bit-field width.
    if (decl.size() >= 2 && decl.compare(decl.size() - 2, 2, "{}") == 0)
        decl = ClassReader::Collapse(decl.substr(0, decl.size() - 2));
    bool builtinArray = false;
    // Cuts at the first '[', so "int grid[4][4]" leaves "int grid". The flag remembers the array,
    // since the remaining type no longer shows it.
    if (!decl.empty() && decl.back() == ']') {
        builtinArray = true;
        decl = ClassReader::Collapse(decl.substr(0, decl.find('[')));
    }
    {
        // Looks for a lone ':' that is not half of a "::". In "std::uint8_t mode : 3" only the
        // last colon qualifies, and the declaration becomes "std::uint8_t mode".
        const std::string b = ClassReader::WithoutTemplateArgs(decl);
        for (std::size_t i = 0; i < b.size(); ++i)
            if (b[i] == ':' && (i + 1 >= b.size() || b[i + 1] != ':') && (i == 0 || b[i - 1] != ':')) {
                decl = ClassReader::Collapse(decl.substr(0, decl.rfind(':')));
                break;
            }
    }
    // The field's name is the last identifier; everything before it is the type.
    std::size_t end = decl.size();
    // Walks back from the end over identifier characters: "Foo* next" splits into the name "next"
    // and the type "Foo*".
    std::size_t start = end;
    while (start > 0 && IsIdentChar(decl[start - 1])) --start;
    if (start == end || start == 0) return std::nullopt; // no name, or no type: a macro or a stray word
    const std::string name = decl.substr(start, end - start);
    std::string type = RemoveSpacesAroundPunctuation(ClassReader::Collapse(decl.substr(0, start)));
    if (type.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return std::nullopt;
    // The trailing space in each entry makes it match whole words only. Each is removed at most
    // once, in this order.
    for (const char* lead : {"mutable ", "inline ", "volatile "})
        if (type.compare(0, std::char_traits<char>::length(lead), lead) == 0)
            type = type.substr(std::char_traits<char>::length(lead));
    bool isConst = false;
    // const is noted and then removed so that the kind checks see the bare type; "const
    // std::string" is still reported as a string.
    if (StartsWithWord(type, "const")) {
        isConst = true;
        type = ClassReader::Collapse(type.substr(5));
    }
    if (StartsWithWord(type, "constexpr")) return std::nullopt; // only static members can be constexpr

    // Tested before the pointer check, so "Foo* items[4]" is reported as an array and not as a raw
    // pointer.
    if (builtinArray) return FieldProblem{name, "a built-in array", "Kelvo::Array<T, N>"};
    // Only the last character counts, so "std::vector<Foo*>", which ends in '>', goes on to the
    // container table.
    if (!type.empty() && type.back() == '*') return FieldProblem{name, "a raw pointer", "Kelvo::RefField<T>"};
    if (!type.empty() && type.back() == '&')
        return FieldProblem{name, "a reference member", "Kelvo::RefField<T> (a reference cannot be dropped)"};

    const auto [qualifier, base] = SplitQualifier(type);
    if ((qualifier.empty() || qualifier == "engine") && base == "Ref")
        return FieldProblem{name, "a plain engine::Ref", "Kelvo::RefField<T>"};
    for (const Kind& k : StdKinds())
        if (base == k.type && (qualifier == "std" || (qualifier.empty() && k.unqualifiedToo)))
            return FieldProblem{name, k.what, k.suggestion};
    if (isConst && (qualifier.empty() || qualifier == "Kelvo"))
        for (const char* f : kReleaseFields)
            if (base == f) return FieldProblem{name, "a const release field", "a non-const Kelvo::" + std::string(f)};
    return std::nullopt;
}

} // namespace fieldcheck
