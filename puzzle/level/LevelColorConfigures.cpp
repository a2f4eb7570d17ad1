// LevelColorConfigures: the random palette pick and reading palettes from JSON.
#include "puzzle/level/LevelColorConfigures.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Kelvo::Trezmo::Level {
namespace {

// Writes `out` only after all four components have passed, so a refused colour leaves it
// unchanged. The key is tested first because operator[] on a const JSON object requires it to
// exist.
bool ReadColor(const nlohmann::ordered_json& entry, const char* key, engine::Color& out) {
    if (!entry.contains(key)) return false;
    const auto& c = entry[key];
    if (!c.is_array() || c.size() != 4) return false;
    for (const auto& v : c)
        if (!v.is_number()) return false;
    out = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()};
    return true;
}

} // namespace

LevelColorData LevelColorConfigures::GetRandomColorData() const {
    if (m_Datas.empty()) {
        engine::Log::Error("LevelColorConfigures has no palette to pick from.");
        return {};
    }
    // Relies on Range leaving out its upper bound: with 3 palettes the index is 0, 1 or 2.
    return m_Datas[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(m_Datas.size())))];
}

LevelColorConfigures LevelColorConfigures::LoadFromFile(const std::string& path) {
    LevelColorConfigures out;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    // A file that cannot be opened is not parsed and falls through to the second error below; text
    // that fails to parse is reported with the parser's own message.
    const std::optional<nlohmann::ordered_json> parsed = in ? engine::ParseJson(text.str(), "", error) : std::nullopt;
    if (in && !parsed) {
        engine::Log::Errorf("Palettes refused: {}: {}", path, error);
        return out;
    }
    // Valid JSON with another top level, such as a single object, is refused here too.
    if (!parsed || !parsed->is_array()) {
        engine::Log::Errorf("Palettes refused: {}: not a readable JSON array", path);
        return out;
    }
    const nlohmann::ordered_json& json = *parsed;
    for (std::size_t i = 0; i < json.size(); ++i) {
        LevelColorData data;
        const auto& entry = json[i];
        // A fresh `data` per entry and the early `continue` mean a half-read palette never reaches
        // the list.
        if (!entry.is_object() || !ReadColor(entry, "wallColor", data.wallColor) ||
            !ReadColor(entry, "fillColor", data.fillColor) || !ReadColor(entry, "playerColor", data.playerColor) ||
            !ReadColor(entry, "enemyColor", data.enemyColor)) {
            // The number is the zero-based position in the file, which differs from the index in
            // m_Datas once an earlier entry has been left out.
            engine::Log::Errorf("Palettes {}: entry {} lacks one of its four [r, g, b, a] colours; left out", path, i);
            continue;
        }
        out.m_Datas.push_back(data);
    }
    return out;
}

} // namespace Kelvo::Trezmo::Level
