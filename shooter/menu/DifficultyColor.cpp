// DifficultyColor: difficulty text to colour.
#include "shooter/menu/DifficultyColor.h"

#include "engine/base/Log.h"
#include "engine/ui/Text.h"

// Matches the difficulty text exactly and case-sensitively; Apply colours the label just when Of
// returns a value, so "hard" in small letters takes the log branch and leaves the label as it was.
std::optional<engine::Color> DifficultyColor::Of(const std::string& difficulty) {
    if (difficulty == "EASY") return engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    if (difficulty == "MEDIUM") return engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f);
    if (difficulty == "HARD") return engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    return std::nullopt;
}

void DifficultyColor::Apply(engine::Text& label, const std::string& difficulty) {
    if (const auto color = Of(difficulty)) label.SetColor(*color);
    else engine::Log::Info("Level difficulty is missing");
}
