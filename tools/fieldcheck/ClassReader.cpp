// ClassReader: class heads, base lists and the top-level statements of class bodies.
#include "tools/fieldcheck/ClassReader.h"

#include <cctype>

namespace fieldcheck {
namespace {

// Finds class and struct definitions by scanning source text, without a real C++ parser. Read
// looks for the keyword, takes the name and base list, and matches the body's braces; ReadMembers
// then cuts the body into top-level statements. Nested braces are jumped over, and the text in
// front of each one decides whether it opens a type, a function body or an initialiser. These
// decisions work on text that Collapse and WithoutTemplateArgs have simplified, so that spacing
// and template arguments do not mislead them.
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Matches whole words only, so "class" is not found in "subclass" or "classes". The offset may
// equal s.size(), which gives false, but must not exceed it, because compare would throw.
bool WordAt(const std::string& s, std::size_t i, const std::string& word) {
    if (s.compare(i, word.size(), word) != 0) return false;
    if (i > 0 && IsIdentChar(s[i - 1])) return false;
    const std::size_t after = i + word.size();
    return after >= s.size() || !IsIdentChar(s[after]);
}

// Returns s.size() when nothing but white space is left, so callers check the result before
// indexing.
std::size_t SkipSpace(const std::string& s, std::size_t i) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

// The word before offset i, skipping white space ("enum" before "class").
std::string WordBefore(const std::string& s, std::size_t i) {
    while (i > 0 && std::isspace(static_cast<unsigned char>(s[i - 1]))) --i;
    std::size_t end = i;
    while (i > 0 && IsIdentChar(s[i - 1])) --i;
    // Empty when the nearest character is not part of a word, as for the "class" in "template
    // <class T>".
    return s.substr(i, end - i);
}

// "public virtual Kelvo::Trezmo::BaseBehaviour" -> "BaseBehaviour"; "Singleton<T>" -> "Singleton".
std::string BaseName(std::string base) {
    // Arguments go first, or the last word of "A<B>" would be B instead of A.
    base = ClassReader::WithoutTemplateArgs(base);
    std::string last;
    std::string word;
    // Runs one step past the end so that a word reaching the end of the text is still taken.
    for (std::size_t i = 0; i <= base.size(); ++i) {
        if (i < base.size() && IsIdentChar(base[i])) {
            word += base[i];
            continue;
        }
        if (!word.empty() && word != "public" && word != "protected" && word != "private" && word != "virtual")
            last = word;
        word.clear();
    }
    return last;
}

// Splits only at commas outside angle brackets: "public A<int, B>, C" gives "A" and "C".
std::vector<std::string> SplitBases(const std::string& list) {
    std::vector<std::string> out;
    int angle = 0;
    std::string cur;
    for (char c : list) {
        if (c == '<') ++angle;
        if (c == '>') --angle;
        if (c == ',' && angle == 0) {
            out.push_back(BaseName(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last base has no comma after it; a blank remainder adds no entry.
    if (!ClassReader::Collapse(cur).empty()) out.push_back(BaseName(cur));
    return out;
}

bool StartsWithWord(const std::string& s, const std::string& word) { return WordAt(s, 0, word); }

// Drops leading access labels ("public: int m_x" -> "int m_x").
std::string WithoutAccessLabels(std::string s) {
    for (;;) {
        // Collapsing on each pass brings the next label to offset 0: "public: private: int x"
        // loses one label per pass. Each removal shortens the text, so the loop ends.
        s = ClassReader::Collapse(s);
        bool stripped = false;
        for (const char* label : {"public", "protected", "private"}) {
            const std::string l = label;
            if (!StartsWithWord(s, l)) continue;
            std::size_t i = SkipSpace(s, l.size());
            // Only a single colon makes a label; a "::" after the word belongs to a qualified
            // name.
            if (i < s.size() && s[i] == ':' && (i + 1 >= s.size() || s[i + 1] != ':')) {
                s = s.substr(i + 1);
                stripped = true;
            }
        }
        if (!stripped) return s;
    }
}

bool IsTypeIntro(const std::string& s) {
    std::string t = ClassReader::WithoutTemplateArgs(s);
    // With its parameters already removed, "template <class T> struct X" begins with "template",
    // and dropping those 8 characters leaves "struct X".
    if (StartsWithWord(t, "template")) t = ClassReader::Collapse(t.substr(8));
    return StartsWithWord(t, "class") || StartsWithWord(t, "struct") || StartsWithWord(t, "union") ||
           StartsWithWord(t, "enum") || StartsWithWord(t, "namespace");
}

// A '(' before any '=' at the top level means a function head (a field initialiser has its '=' first).
bool IsFunctionHead(const std::string& s) {
    // Keeps a parenthesis inside template arguments from counting, so "std::function<void(int)> f"
    // is a field.
    const std::string t = ClassReader::WithoutTemplateArgs(s);
    const std::size_t paren = t.find('(');
    if (paren == std::string::npos) return false;
    // Decided before looking for '=', because in "operator==(" the '=' comes ahead of the
    // parenthesis.
    if (t.find("operator") != std::string::npos) return true;
    const std::size_t eq = t.find('=');
    // "void f(int a = 1)" has its '(' first and is a function; "int x = f(1)" has its '=' first
    // and is not.
    return eq == std::string::npos || paren < eq;
}

// Needs bodyBegin and bodyEnd set to the class's own braces. Text gathers in stmt until a ';'
// outside parentheses or a function body ends the statement.
void ReadMembers(const SourceText& src, ClassDecl& cls) {
    const std::string& s = src.text();
    std::string stmt;
    std::size_t stmtStart = cls.bodyBegin + 1;
    int paren = 0;
    auto emit = [&](bool hasBody, std::size_t bodyBegin, std::size_t bodyEnd) {
        std::string text = WithoutAccessLabels(stmt);
        // Stray semicolons, such as the one after a nested type or a function body, leave no text
        // and add no member.
        if (!text.empty()) {
            MemberDecl m{text, src.LineOf(stmtStart), hasBody, bodyBegin, bodyEnd};
            // Count from the declaration itself rather than from an access label above it.
            const std::size_t at = s.find(text.substr(0, text.find(' ')), stmtStart);
            // For "public:" with "int m_x;" on the next line, the statement starts at the label,
            // but searching for "int" gives the field's own line. A match beyond the statement's
            // limit is ignored and the first line kept.
            if (at != std::string::npos && at < (hasBody ? bodyBegin : cls.bodyEnd)) m.line = src.LineOf(at);
            cls.members.push_back(m);
        }
        stmt.clear();
    };
    for (std::size_t i = cls.bodyBegin + 1; i < cls.bodyEnd; ++i) {
        const char c = s[i];
        if (c == '(') ++paren;
        if (c == ')') --paren;
        if (c == '{') {
            const std::size_t close = src.MatchBrace(i);
            // Without a matching brace inside the class, the statement boundaries are unknown;
            // reading stops and keeps the members found so far.
            if (close == std::string::npos || close > cls.bodyEnd) return;
            const std::string head = WithoutAccessLabels(stmt);
            // Tested first, because a brace inside an open parameter list would otherwise be taken
            // for the function's body.
            if (paren > 0) {
                stmt += "{}"; // a braced default argument
            } else if (IsTypeIntro(head)) {
                stmt.clear(); // a nested type, read on its own; a declarator after it is not a field we check
            } else if (IsFunctionHead(head)) {
                emit(true, i, close);
            } else if (!head.empty()) {
                stmt += "{}"; // a brace initialiser
            }
            // else: the body after a constructor's initialiser list, already counted with its head
            i = close;
            // The start moves only when the statement has ended; after "int x{3}" it is still open
            // until its ';' and keeps its start.
            if (stmt.empty()) stmtStart = close + 1;
            continue;
        }
        if (c == ';' && paren == 0) {
            emit(false, 0, 0);
            stmtStart = i + 1;
            continue;
        }
        // Leading white space moves the start along, so the recorded line is that of the first
        // real character.
        if (stmt.empty() && std::isspace(static_cast<unsigned char>(c))) {
            stmtStart = i + 1;
            continue;
        }
        stmt += c;
    }
}

} // namespace

std::string ClassReader::Collapse(const std::string& text) {
    std::string out;
    bool space = false;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            // A space is only remembered here and written before the next visible character, which
            // drops leading and trailing ones: "  int\n x " becomes "int x".
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

// Removes nested argument lists by depth: "std::map<int, A<B>> m" becomes "std::map m".
std::string ClassReader::WithoutTemplateArgs(const std::string& text) {
    std::string out;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // "operator<" and shifts are rare in declarations; a '<' is an argument list when it follows a name.
        if (c == '<') {
            std::size_t j = i;
            while (j > 0 && text[j - 1] == ' ') --j;
            // Inside a list each '<' nests deeper; outside, it opens one only after a name, with
            // spaces allowed between them as in "template <".
            if (depth > 0 || (j > 0 && IsIdentChar(text[j - 1]))) {
                ++depth;
                continue;
            }
        }
        // At depth 0 a '>' is ordinary text and is kept, as in "->".
        if (c == '>' && depth > 0) {
            --depth;
            continue;
        }
        if (depth == 0) out += c;
    }
    return out;
}

// Lists definitions in the order of their keywords, so an outer class comes before the types
// nested in it.
std::vector<ClassDecl> ClassReader::Read(const SourceText& src) {
    const std::string& s = src.text();
    std::vector<ClassDecl> out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool isClass = WordAt(s, i, "class");
        if (!isClass && !WordAt(s, i, "struct")) continue;
        const std::size_t keywordAt = i;
        const std::string before = WordBefore(s, i);
        i += isClass ? 5 : 6;
        // "enum class" defines no members of this kind, and "friend class" only names a type.
        if (before == "enum" || before == "friend") continue;
        std::size_t j = SkipSpace(s, i);
        std::string name;
        while (j < s.size() && (IsIdentChar(s[j]) || s[j] == ':')) {
            if (s[j] == ':' && !(j + 1 < s.size() && s[j + 1] == ':')) break;
            name += s[j++];
        }
        if (const std::size_t q = name.rfind("::"); q != std::string::npos) name = name.substr(q + 2);
        if (name.empty()) continue;
        j = SkipSpace(s, j);
        if (WordAt(s, j, "final")) j = SkipSpace(s, j + 5);
        std::string baseList;
        if (j < s.size() && s[j] == ':') {
            const std::size_t open = s.find_first_of("{;", j);
            // A ';' before any '{' means that no body follows here.
            if (open == std::string::npos || s[open] == ';') continue;
            baseList = s.substr(j + 1, open - j - 1);
            j = open;
        }
        // Turns away forward declarations such as "class A;" and template parameters, where "class
        // T" is followed by '>' or ','.
        if (j >= s.size() || s[j] != '{') continue;
        const std::size_t close = src.MatchBrace(j);
        if (close == std::string::npos) continue;
        ClassDecl cls;
        cls.name = name;
        cls.bases = baseList.empty() ? std::vector<std::string>{} : SplitBases(baseList);
        cls.file = src.path();
        cls.line = src.LineOf(keywordAt);
        cls.bodyBegin = j;
        cls.bodyEnd = close;
        // Comes after the body offsets are filled in, since ReadMembers takes its range from them.
        ReadMembers(src, cls);
        out.push_back(std::move(cls));
        i = j; // nested definitions are found as the scan goes on inside the body
    }
    return out;
}

} // namespace fieldcheck
