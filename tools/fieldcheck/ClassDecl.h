// ClassDecl: a class or struct definition found in a source file, with its bases and member statements.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace fieldcheck {

/// One statement at the top level of a class body: a field, a function or something else, whitespace collapsed.
struct MemberDecl {
    std::string text;     ///< the statement without its body or trailing ';' (brace initialisers read "{}")
    int line = 0;         ///< line of its first character
    bool hasBody = false; ///< a function defined in the class
    std::size_t bodyBegin = 0, bodyEnd = 0; ///< offsets of the body's braces when it has one
};

/// A class or struct definition.
struct ClassDecl {
    std::string name;               ///< unqualified name
    std::vector<std::string> bases; ///< unqualified base names without template arguments ("Singleton")
    std::string file;
    int line = 0;
    std::size_t bodyBegin = 0, bodyEnd = 0; ///< offsets of the body's braces
    std::vector<MemberDecl> members;
};

} // namespace fieldcheck
