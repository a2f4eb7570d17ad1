// The component field check: which fields it rejects, what it leaves alone, and how it follows derivation.
#include "tools/fieldcheck/FieldScanner.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace coretest {

// Feeds small C++ sources, held as strings, to the scanner and compares its findings with a
// written list. Each CheckCase holds path and text pairs plus the expected findings; the test adds
// the sources in order, runs one Check over them and turns each finding into a file:line
// Class::field string. The sources are passed as text and not compiled here, so they need no
// includes. A new rule is covered by adding a case to the table, where an empty list means that
// nothing may be reported.
struct CheckCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> sources;
    std::vector<std::string> found; // "file:line Class::field"
};

class FieldCheckTest : public ::testing::TestWithParam<CheckCase> {};

// Compares the whole list, so a finding too many, one too few, a wrong line or a different order
// fails the case.
TEST_P(FieldCheckTest, ReportsExactlyTheFieldsTheReleaseMisses) {
    fieldcheck::FieldScanner scanner;
    // All sources go in before Check, because a class may derive from one in another file and a
    // hook may be defined in a .cpp file.
    for (const auto& [path, text] : GetParam().sources) scanner.AddSource(path, text);
    std::vector<std::string> found;
    for (const auto& f : scanner.Check()) {
        found.push_back(f.file + ":" + std::to_string(f.line) + " " + f.className + "::" + f.field);
        // The message must name the file and the field by itself, since the list compared below
        // does not cover its wording.
        EXPECT_NE(f.message.find(f.file), std::string::npos) << f.message;
        EXPECT_NE(f.message.find(f.className + "::" + f.field), std::string::npos) << f.message;
    }
    EXPECT_EQ(found, GetParam().found) << GetParam().name;
}

// Given to every case as core/Base.h, so the scanner can see the BaseBehaviour that the components
// derive from. It is a source of its own and does not shift the line numbers expected for the
// other files.
const std::string kBase = "namespace Kelvo::Trezmo { class BaseBehaviour : public engine::Behaviour {}; }\n";

INSTANTIATE_TEST_SUITE_P(
    Sources, FieldCheckTest,
    ::testing::Values(
        CheckCase{"every plain kind",
                  {{"core/Base.h", kBase},
                   {"puzzle/Loader.h",
                    "class Loader : public Kelvo::Trezmo::BaseBehaviour {\n"
                    "public:\n"
                    "    std::vector<int> m_Cells;\n"
                    "    std::map<std::string, int> m_Index = {};\n"
                    "    std::unordered_map<int, std::vector<int>> m_Groups{};\n"
                    "    std::array<int, 3> m_Slots;\n"
                    "    std::string m_Name = \"a;b{\";\n"
                    "    engine::Ref<engine::GameObject> m_Target;\n"
                    "private:\n"
                    "    engine::GameObject* m_Raw = nullptr;\n"
                    "    std::function<void()> m_Done = [] { return; };\n"
                    "    int m_Fixed[4];\n"
                    "    const std::string m_Label;\n"
                    "    std::shared_ptr<int> m_Shared, m_Other;\n"
                    "};\n"}},
                  {"puzzle/Loader.h:3 Loader::m_Cells", "puzzle/Loader.h:4 Loader::m_Index",
                   "puzzle/Loader.h:5 Loader::m_Groups", "puzzle/Loader.h:6 Loader::m_Slots",
                   "puzzle/Loader.h:7 Loader::m_Name", "puzzle/Loader.h:8 Loader::m_Target",
                   "puzzle/Loader.h:10 Loader::m_Raw", "puzzle/Loader.h:11 Loader::m_Done",
                   "puzzle/Loader.h:12 Loader::m_Fixed", "puzzle/Loader.h:13 Loader::m_Label",
                   "puzzle/Loader.h:14 Loader::m_Shared"}},
        CheckCase{"what is not an instance field of a plain kind",
                  {{"core/Base.h", kBase},
                   {"feedback/Sound.h",
                    "class Sound final : public Kelvo::Trezmo::BaseBehaviour {\n"
                    "    // std::vector<int> m_Commented;\n"
                    "    /* std::string m_Block; */\n"
                    "public:\n"
                    "    enum class Mode { A, B };\n"
                    "    struct Clip { std::vector<int> samples; };\n"
                    "    using Names = std::vector<std::string>;\n"
                    "    static std::vector<int> s_All;\n"
                    "    static constexpr const char* KEY = \"k\";\n"
                    "    std::string Name() const;\n"
                    "    std::vector<int> Cells() const { std::vector<int> v; return v; }\n"
                    "    void Play(const std::string& clip, std::vector<int> v = {});\n"
                    "    Sound& operator=(const Sound&) = delete;\n"
                    "    Sound() : m_Count(0), m_Items{1, 2} { m_Count = 1; }\n"
                    "    Kelvo::List<int> m_Items;\n"
                    "    Kelvo::Dict<std::string, Kelvo::List<int>> m_Table;\n"
                    "    Kelvo::RefField<engine::GameObject> m_Target;\n"
                    "    Kelvo::String m_Name = \"x\";\n"
                    "    Kelvo::Field<glm::vec3> m_Pos{};\n"
                    "    Kelvo::Field<std::function<void()>> m_Done;\n"
                    "    int m_Count = 0;\n"
                    "    bool m_On{true};\n"
                    "    unsigned m_Bits : 3;\n"
                    "};\n"
                    "class Plain { std::vector<int> m_NotAComponent; };\n"}},
                  {}},
        CheckCase{"derivation through other files and templates",
                  {{"core/Base.h", kBase},
                   {"core/Singleton.h", "template <class T> class Singleton : public Kelvo::Trezmo::BaseBehaviour {};\n"},
                   {"puzzle/GameManager.h",
                    "class GameManager : public Singleton<GameManager> {\n  std::vector<int> m_Levels;\n};\n"},
                   {"puzzle/Boss.h", "struct Boss : GameManager, Other {\n  std::string m_Title;\n};\n"}},
                  {"puzzle/Boss.h:2 Boss::m_Title", "puzzle/GameManager.h:2 GameManager::m_Levels"}},
        CheckCase{"a destroy hook that skips its base",
                  {{"core/Base.h", kBase},
                   {"puzzle/Tile.h",
                    "class Tile : public Kelvo::Trezmo::BaseBehaviour {\n"
                    "    void OnDestroy() override { m_Done = true; }\n"
                    "    bool m_Done = false;\n"
                    "};\n"
                    "class Good : public Kelvo::Trezmo::BaseBehaviour {\n"
                    "    void OnDestroy() override { Kelvo::Trezmo::BaseBehaviour::OnDestroy(); }\n"
                    "};\n"
                    "class Later : public Tile {\n"
                    "    void OnDestroy() override;\n"
                    "};\n"
                    "class Missing : public Tile {\n"
                    "    void OnDestroy() override;\n"
                    "};\n"},
                   {"puzzle/Tile.cpp",
                    "void Later::OnDestroy() {\n    Tile::OnDestroy();\n}\n"
                    "void Missing::OnDestroy() {\n    Later::OnDestroy();\n}\n"}},
                  {"puzzle/Tile.h:2 Tile::OnDestroy", "puzzle/Tile.h:12 Missing::OnDestroy"}}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so spaces are
        // replaced: "every plain kind" becomes every_plain_kind.
        std::string n = info.param.name;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

} // namespace coretest
