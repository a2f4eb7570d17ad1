// ClassReader: finds the class and struct definitions of a source file and splits their bodies into statements.
#pragma once

#include "tools/fieldcheck/ClassDecl.h"
#include "tools/fieldcheck/SourceText.h"

#include <string>
#include <vector>

namespace fieldcheck {

/// A deliberately small reader of C++ class definitions: enough for headers written in the project's style.
class ClassReader {
public:
    /// Every class or struct definition in the file, nested ones included, in order of appearance.
    static std::vector<ClassDecl> Read(const SourceText& source);
    /// The text with every template argument list removed ("std::map<K, V> m" -> "std::map m").
    static std::string WithoutTemplateArgs(const std::string& text);
    /// Collapses runs of white space to one space and trims the ends.
    static std::string Collapse(const std::string& text);
};

} // namespace fieldcheck
