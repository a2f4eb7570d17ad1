// JSON safety: every reader refuses deeply nested text with a clear reason, and writing never aborts on bad bytes.
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/render/AnimationClip.h"
#include "engine/tilemap/TileAssets.h"
#include "engine/tilemap/TiledLoader.h"
#include "tests/engine/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

namespace {

// The shape that crashed the readers: a 100 KB file of one array nested 50,000 deep inside an object.
std::string DeepObject() {
    // The brackets balance, so depth is the only thing a reader can object to. The outer object,
    // the layers array and the layer object add three levels around the 50,000.
    return "{\"width\":1,\"height\":1,\"layers\":[{\"type\":\"tilelayer\",\"width\":1,\"height\":1,\"data\":" +
           std::string(50000, '[') + std::string(50000, ']') + "}]}";
}

std::string Write(const trezmo_test::TempDir& dir, const std::string& name, const std::string& text) {
    const std::string path = dir.File(name);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path reaches a reader. Binary mode keeps the bytes as given.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// One row of the parameterized test. Readers report a refusal in different ways, through a
// result's error, an output string or the log, and refuse turns each of them into one string to
// compare.
struct Reader {
    const char* name;
    // Reads the deep file and gives the reason it was refused ("" when it was accepted).
    std::function<std::string(const trezmo_test::TempDir&)> refuse;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures instead
// of the raw bytes of the struct.
void PrintTo(const Reader& r, std::ostream* os) { *os << r.name; }

class DeepJson : public ::testing::TestWithParam<Reader> {};

TEST_P(DeepJson, IsRefusedWithTheNestingLimit) {
    trezmo_test::TempDir dir;
    // The tile asset and settings rows take their reason from the last captured log line, so a
    // line left by an earlier test must not be there to be taken for it.
    engine::Log::ClearCaptured();
    const std::string reason = GetParam().refuse(dir);
    EXPECT_NE(reason.find("nested more than 256 levels deep"), std::string::npos) << reason;
}

INSTANTIATE_TEST_SUITE_P(
    Json, DeepJson,
    ::testing::Values(
        Reader{"map", [](const auto& d) { return engine::TiledLoader::ReadMap(Write(d, "deep.tmj", DeepObject())).error; }},
        Reader{"tileset",
               [](const auto& d) { return engine::TiledLoader::ReadTileset(Write(d, "deep.tsj", DeepObject())).error; }},
        Reader{"animation",
               [](const auto&) {
                   std::string error;
                   // Success becomes an empty reason, which fails the search for the nesting
                   // message.
                   return engine::AnimationClip::Parse("deep", DeepObject(), error) ? std::string() : error;
               }},
        Reader{"tile_asset",
               [](const auto& d) {
                   Write(d, "deep.json", DeepObject());
                   // The tile directory is shared by the whole process, so the old one is kept
                   // here and put back before the row returns.
                   const std::string shipped = engine::TileAssets::directory();
                   engine::TileAssets::SetDirectory(d.path().string());
                   const bool loaded = engine::TileAssets::Load("deep") != nullptr;
                   engine::TileAssets::SetDirectory(shipped);
                   // Load gives only null on refusal, so the reason is read from the newest log
                   // line.
                   return loaded || engine::Log::Captured().empty() ? std::string() : engine::Log::Captured().back().text;
               }},
        Reader{"settings",
               [](const auto& d) {
                   engine::Settings::Load(engine::Settings::DefaultsPath(), Write(d, "settings.json", DeepObject()));
                   // The fallback is false, so true can only come from the defaults, which must
                   // still hold after the second file was refused.
                   const bool defaultsKept = engine::Settings::GetBool("payment.testMode", false);
                   engine::Settings::Load(engine::Settings::DefaultsPath(), "");
                   // A reason is passed on only when the defaults survived; losing them fails the
                   // test even if the refusal was logged.
                   return defaultsKept && !engine::Log::Captured().empty() ? engine::Log::Captured().back().text
                                                                             : std::string();
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Json, NestingUpToTheLimitIsRead) {
    std::string error;
    const std::string atLimit = std::string(256, '[') + std::string(256, ']');
    EXPECT_TRUE(engine::ParseJson(atLimit, "x", error)) << error;
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(engine::ParseJson("[\"" + std::string(1000, '[') + "\\\"[\"]", "x", error)) << error;
    // One more pair around the 256 makes 257 levels, the first depth that is refused.
    EXPECT_FALSE(engine::ParseJson("[" + atLimit + "]", "x", error));
    EXPECT_EQ(error, "x: nested more than 256 levels deep");
}

TEST(Json, SyntaxErrorsGiveThePlaceWithoutQuotingTheText) {
    std::string error;
    EXPECT_FALSE(engine::ParseJson("{\"secret\": \"hunter2\" oops}", "settings.json", error));
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the column number open.
    EXPECT_EQ(error.rfind("settings.json: truncated or malformed JSON at line 1, column ", 0), 0u) << error;
    EXPECT_EQ(error.find("oops"), std::string::npos) << error;
    // The bytes FF and FE cannot occur in UTF-8, so the string is refused, and the message must
    // not carry them along.
    EXPECT_FALSE(engine::ParseJson("[\"\xff\xfe\"]", "", error));
    EXPECT_EQ(engine::JsonText(error), engine::JsonText(nlohmann::ordered_json(error)));
    EXPECT_EQ(error.find('\xff'), std::string::npos) << error;
}

TEST(Json, TextReplacesBytesThatAreNotUtf8) {
    // The literal is split before "b" because b is a hex digit and would be read as part of the
    // escape. The key C3 is the first byte of a two-byte sequence whose second byte is absent.
    const nlohmann::ordered_json doc = {{"s", "a\xff\xfe" "b"}, {"\xc3", "ok \xc3\xa9"}};
    // Each bad byte turns into its own U+FFFD (EF BF BD), so FF FE gives two of them, while the
    // valid pair C3 A9 passes unchanged. Keys are treated like values.
    EXPECT_EQ(engine::JsonText(doc), "{\"s\":\"a\xEF\xBF\xBD\xEF\xBF\xBD" "b\",\"\xEF\xBF\xBD\":\"ok \xc3\xa9\"}");
}

} // namespace
