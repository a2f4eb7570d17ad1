// Reading maps: cells through the editor tileset, and the refusal of tiles and layouts the game cannot use.
#include "tests/levels/LevelFixtures.h"
#include "tools/levelcheck/LevelCheck.h"
#include "tools/levelcheck/LevelMapReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using levelcheck::LevelMapReader;
using levels_test::ScratchFolder;

namespace {

// A map over the shipped editor tileset (copied beside it) plus, from gid 34, a foreign sheet of two tiles.
std::string Map(const std::string& layers, int width, int height) {
    // The text is pasted together without any check, so width and height must match those given to
    // the layer. The first tileset starts at gid 1 and the shipped one has 33 tiles, which is why
    // the foreign sheet can start at 34.
    return R"({ "height":)" + std::to_string(height) + R"(, "infinite":false, "layers":[)" + layers +
           R"(], "orientation":"orthogonal", "renderorder":"right-down", "tileheight":64, "tilewidth":64,
 "tilesets":[ { "firstgid":1, "source":"editor_tiles.tsj" },
   { "columns":2, "firstgid":34, "image":"marks.png", "imageheight":64, "imagewidth":128, "margin":0,
     "name":"marks", "spacing":0, "tilecount":2, "tileheight":64, "tilewidth":64,
     "tiles":[ { "id":0, "properties":[ { "name":"name", "type":"string", "value":"WALL" } ] } ] } ],
 "type":"map", "version":"1.8", "width":)" + std::to_string(width) + "}";
}

std::string Layer(const std::string& name, const std::string& data, int width, int height) {
    // The data holds gids separated by commas, row after row from the top, and needs width times
    // height of them.
    return R"({ "data":[)" + data + R"(], "height":)" + std::to_string(height) + R"(, "id":1, "name":")" + name +
           R"(", "opacity":1, "type":"tilelayer", "visible":true, "width":)" + std::to_string(width) +
           R"(, "x":0, "y":0 })";
}

// Each test gets its own folder holding a copy of the editor tileset, because the map names that
// file by a relative source. A test may therefore rewrite the tileset without touching the shipped
// one.
class MapReader : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy_file(levels_test::LevelsFolder() / "editor_tiles.tsj", m_Folder.Path() / "editor_tiles.tsj");
    }
    std::string Write(const std::string& text) const { return m_Folder.Write("level.tmj", text); }

    ScratchFolder m_Folder;
};

// Looks for a part of a message, for tests where other problems may be reported beside the
// expected one.
bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
    return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

} // namespace

TEST_F(MapReader, ReadsCellsThroughTheEditorTileset) {
    // gid = kind + 1: 1 WALL, 2 STARTING_TILE, 3 FILLABLE_TILE, 12 SPIKE, 33 DEATH_ZONE; 0 is an empty cell.
    const std::string data = "1, 1, 1, 1, 1,  1, 2, 3, 33, 1,  1, 12, 0, 1, 1";
    // Five gids make a row: 1, 2, 3, 33, 1 becomes "#S.Z#", and 1, 12, 0, 1, 1 becomes "#X ##",
    // where the empty cell reads back as a space.
    const levelcheck::MapReading reading = LevelMapReader::Read(Write(Map(Layer("Level", data, 5, 3), 5, 3)));
    EXPECT_TRUE(reading.problems.empty()) << testing::PrintToString(reading.problems);
    ASSERT_TRUE(reading.grid.has_value());
    EXPECT_EQ(reading.grid->ToText(), (std::vector<std::string>{"#####", "#S.Z#", "#X ##"}));
}

TEST_F(MapReader, RefusesTilesOutsideTheCatalogue) {
    // gid 34 is named like a wall but belongs to another tileset.
    const std::string data = "1, 1, 1, 1, 2, 34, 1, 1, 1";
    // Gid 34 is at index 5 of a map three cells wide, so it is reported at column 5 - 3 = 2 of row
    // 1, both counted from zero.
    const levelcheck::MapReading reading = LevelMapReader::Read(Write(Map(Layer("Level", data, 3, 3), 3, 3)));
    ASSERT_EQ(reading.problems.size(), 1u) << testing::PrintToString(reading.problems);
    EXPECT_EQ(reading.problems[0], "cell at column 2 row 1: gid 34 is not from the tileset \"editor_tiles\"");
}

TEST_F(MapReader, RefusesEditorTilesWhoseNameAndIdDisagree) {
    std::string tileset = levels_test::ReadText(m_Folder.Path() / "editor_tiles.tsj");
    const std::string from = "\"value\":\"FILLABLE_TILE\"";
    // Without this guard a tileset written with other spacing would make the replace below throw
    // instead of failing with a clear message.
    ASSERT_NE(tileset.find(from), std::string::npos);
    tileset.replace(tileset.find(from), from.size(), "\"value\":\"SPIKE\"");
    m_Folder.Write("editor_tiles.tsj", tileset);
    // Gid 3 is tile 2 of a tileset that starts at gid 1. The altered copy names that tile SPIKE,
    // whose own id is 11, so neither name nor id can be believed. It is at index 4 of rows of
    // three, hence column 1 row 1.
    const levelcheck::MapReading reading = LevelMapReader::Read(Write(Map(Layer("Level", "1, 1, 1, 2, 3, 1", 3, 2), 3, 2)));
    ASSERT_EQ(reading.problems.size(), 1u) << testing::PrintToString(reading.problems);
    EXPECT_EQ(reading.problems[0], "cell at column 1 row 1: tile 2 of its tileset is named SPIKE, whose editor tile id is 11");
}

TEST_F(MapReader, RefusesASecondTileLayer) {
    const std::string layer = Layer("Level", "1, 1, 1, 1", 2, 2);
    // The two layers are identical and each would be readable alone, so it is their number that
    // gets the map refused.
    const levelcheck::MapReading reading = LevelMapReader::Read(Write(Map(layer + ", " + layer, 2, 2)));
    EXPECT_FALSE(reading.grid.has_value());
    EXPECT_TRUE(Mentions(reading.problems, "the map has 2 tile layers, not one"));
}

TEST_F(MapReader, UnreadableMapIsAProblemNotACrash) {
    // The JSON stops inside the layers array. The test goes through CheckMap, not the reader
    // alone, to see that a parse failure also reaches the report and its description.
    const std::string path = Write("{ \"height\": 3, \"layers\": [");
    const levelcheck::MapReport report = levelcheck::LevelCheck::CheckMap(path);
    EXPECT_FALSE(report.Ok());
    EXPECT_TRUE(Mentions(report.problems, "malformed JSON")) << testing::PrintToString(report.problems);
    EXPECT_NE(levelcheck::LevelCheck::Describe(report).find("level.tmj: FAILED"), std::string::npos);

    // The scratch folder starts empty and nothing writes this name, so the file is surely absent.
    const levelcheck::MapReport missing = levelcheck::LevelCheck::CheckMap((m_Folder.Path() / "none.tmj").string());
    EXPECT_TRUE(Mentions(missing.problems, "file not found"));
}
