// FieldRules: which member declarations of a component would escape the release on destroy.
#pragma once

#include <optional>
#include <string>

namespace fieldcheck {

/// A field the release cannot reach: its name and what to hold it in instead.
struct FieldProblem {
    std::string field;
    std::string what;       ///< "a plain std::vector"
    std::string suggestion; ///< "Kelvo::List<T>"
};

/// Judges one top-level statement of a class body.
class FieldRules {
public:
    /// The problem with the statement when it declares an instance field of a kind the release would miss
    /// (standard containers, strings, engine::Ref, smart pointers, std::function, raw pointers, references,
    /// built-in arrays, const release fields); nothing for functions, statics, types, aliases and good fields.
    static std::optional<FieldProblem> Judge(const std::string& statement);
};

} // namespace fieldcheck
