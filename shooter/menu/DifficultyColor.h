// DifficultyColor: the colours of the difficulty texts "EASY", "MEDIUM" and "HARD".
#pragma once

#include "engine/render/Color.h"

#include <optional>
#include <string>

namespace engine {
class Text;
}

/// The difficulty colour rule shared by the level details and the level end panels.
class DifficultyColor {
public:
    /// Green for "EASY", yellow for "MEDIUM", red for "HARD"; nothing for any other text.
    static std::optional<engine::Color> Of(const std::string& difficulty);
    /// Colours the label by its difficulty; another text keeps its colour and logs "Level difficulty is missing".
    static void Apply(engine::Text& label, const std::string& difficulty);
};
