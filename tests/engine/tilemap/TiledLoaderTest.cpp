// Tiled map loading: the hand-written fixture, Tiled's own encodings of it, and maps that must be refused.
#include "engine/base/Log.h"
#include "engine/tilemap/TiledLoader.h"
#include "tests/engine/tilemap/ScratchDir.h"
#include "tests/engine/tilemap/TiledCli.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

using engine::TiledLoader;
using engine::TiledMap;
using tilemap_test::Fixture;
using tilemap_test::ReadFile;
using tilemap_test::ScratchDir;
using tilemap_test::TiledCli;
using tilemap_test::WriteFile;
using Json = nlohmann::ordered_json;

namespace {

// Checks what TiledLoader makes of Tiled maps: the fields and cells of a fixture, the same map
// after a trip through the real editor, and the log lines left by maps it refuses. The editor
// tests export the fixture to TMX, may change its layer format there, and export it back to JSON
// to compare with a direct load. The refusal tests spoil a JSON copy, write it to a scratch folder
// and look for the reason in the captured log, which is cleared between cases. One further test
// feeds TiledCli::LostImages edited maps and needs no editor.
TiledMap LoadFixture() {
    std::optional<TiledMap> map = TiledLoader::LoadMap(Fixture("level.tmj").string());
    EXPECT_TRUE(map.has_value());
    return map ? *map : TiledMap{};
}

// A gid without tile data and a tile without the property both give "", so callers can compare
// kinds without null checks.
std::string Kind(const TiledMap& map, uint32_t gid) {
    const engine::TiledTile* tile = map.FindTile(gid);
    const engine::TiledProperty* kind = tile ? tile->FindProperty("kind") : nullptr;
    return kind ? kind->value : "";
}

} // namespace

TEST(TiledLoader, ReadsMapTilesetsAndTileData) {
    const TiledMap map = LoadFixture();
    EXPECT_EQ(map.width, 6);
    EXPECT_EQ(map.height, 4);
    EXPECT_EQ(map.tileWidth, 32);
    EXPECT_EQ(map.tileHeight, 32);
    ASSERT_EQ(map.layers.size(), 1u) << "the object layer is not a tile layer";
    EXPECT_EQ(map.layers[0].name, "Level");
    // The lookup returns a pointer that is null when the name is absent, so a fatal check comes
    // before it is read.
    ASSERT_NE(engine::FindTiledProperty(map.properties, "variant"), nullptr);
    EXPECT_EQ(engine::FindTiledProperty(map.properties, "variant")->value, "2");

    ASSERT_EQ(map.tilesets.size(), 2u);
    const engine::TiledTileset& editor = map.tilesets[0];
    EXPECT_EQ(editor.name, "editor");
    EXPECT_EQ(editor.firstGid, 1u);
    // With first gid 1 and four tiles, this set covers gids 1 to 4, which is why the next one
    // starts at 5.
    EXPECT_EQ(editor.tileCount, 4u);
    // An external set records the file it came from as a full path; the embedded set below has an
    // empty source.
    EXPECT_EQ(std::filesystem::path(editor.source), Fixture("editor.tsj"));
    const engine::TiledTileset& marks = map.tilesets[1];
    EXPECT_EQ(marks.name, "marks");
    EXPECT_EQ(marks.firstGid, 5u);
    EXPECT_EQ(marks.image, "marks.svg");
    EXPECT_TRUE(marks.source.empty());

    ASSERT_NE(map.FindTile(4), nullptr);
    EXPECT_EQ(map.FindTile(4)->image, "cannon.svg");
    EXPECT_EQ(map.FindTile(4)->className, "EditorTile");
    ASSERT_NE(map.FindTile(4)->FindProperty("solid"), nullptr);
    // A property keeps its type name and its value as text, so a JSON true is compared as the
    // string "true".
    EXPECT_EQ(map.FindTile(4)->FindProperty("solid")->type, "bool");
    EXPECT_EQ(map.FindTile(4)->FindProperty("solid")->value, "true");
    EXPECT_EQ(Kind(map, 1), "WALL");
    EXPECT_EQ(Kind(map, 3), "STARTING_TILE");
    EXPECT_EQ(Kind(map, 6), "COIN_HINT");
    EXPECT_EQ(map.FindTileset(5), &marks) << "a sheet tile without data still belongs to its set";
    EXPECT_EQ(map.FindTile(5), nullptr);
    // The second set starts at gid 5 and holds two tiles, so 6 is the last gid that belongs to a
    // set.
    EXPECT_EQ(map.FindTileset(7), nullptr);
}

// Row r of the file becomes y = -1 - r, so the top row is y = -1 and the fourth is y = -4, with x
// counting columns from 0. GidAt must return the gid without its flag bits, and 0 both for an
// empty cell and for a cell outside the layer.
TEST(TiledLoader, RowsBecomeYUpCellsWithFlipBitsMasked) {
    const TiledMap map = LoadFixture();
    ASSERT_EQ(map.layers.size(), 1u);
    const engine::TiledLayer& layer = map.layers[0];
    struct Case { glm::ivec2 cell; uint32_t gid; };
    // Each cell maps back to an index in the file: (4, -3) is column 4 of row 2, so 2 * 6 + 4 =
    // 16.
    const Case cases[] = {
        {{0, -1}, 1},   // column 0 of the top row
        {{1, -2}, 3},   // the start tile, column 1 of row 1
        {{4, -2}, 6},   // the embedded set's second tile
        {{2, -3}, 2},   // written flipped horizontally
        {{4, -3}, 4},   // written with three flag bits set, the hexagonal one too
        {{3, -4}, 0},   // the one empty cell, bottom row
        {{6, -1}, 0}, {{0, 0}, 0}, {{0, -5}, 0}, {{-1, -1}, 0},  // outside the layer
    };
    for (const Case& c : cases)
        EXPECT_EQ(layer.GidAt(c.cell), c.gid) << "cell (" << c.cell.x << ", " << c.cell.y << ")";

    const std::vector<engine::TiledCell> cells = layer.OccupiedCells();
    // The 6 x 4 layer has 24 cells, one of them empty.
    ASSERT_EQ(cells.size(), 23u);
    // The list runs from the bottom row up and from left to right within a row, so it starts at
    // the lowest y.
    EXPECT_EQ(cells.front().cell, glm::ivec2(0, -4));
    EXPECT_EQ(cells.back().cell, glm::ivec2(5, -1));
    for (size_t i = 1; i < cells.size(); ++i) {
        const glm::ivec2 a = cells[i - 1].cell, b = cells[i].cell;
        // The comparison is strict, so a cell listed twice fails here as well.
        EXPECT_TRUE(a.y < b.y || (a.y == b.y && a.x < b.x)) << "scan order broken at " << i;
        EXPECT_EQ(cells[i].gid, layer.GidAt(b));
    }
}

// Tiled itself writes the fixture in each layer format it offers; the loader must read the same cells.
class TiledOutput : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so without the editor these
        // tests fail with this message instead of being skipped.
        ASSERT_TRUE(TiledCli::Installed())
            << "the Tiled editor (`tiled`, Debian package tiled) is not on PATH; scripts/install-deps installs it";
        engine::Log::ClearCaptured();
    }

    // The fixture as Tiled writes it with the given <data> attributes ("" for Tiled's plain JSON array), in
    // `out`; the test stops with Tiled's own account when the editor cannot do its part.
    void Export(std::string& out, const std::string& dataAttributes, const std::string& options = "") {
        // ASSERT macros need a void function, hence the path handed back through a parameter. They
        // leave Export alone and not the test, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        std::string log;
        const std::string tmx = m_Dir / "level.tmx";
        ASSERT_TRUE(m_Tiled.ExportMap("tmx", Fixture("level.tmj").string(), tmx, "", log)) << log;
        // The layer format is changed in the TMX between the two exports, because Tiled keeps the
        // format it reads there when it writes the JSON. Without attributes the TMX goes back as
        // Tiled wrote it.
        if (!dataAttributes.empty()) {
            const std::string changed = TiledCli::WithLayerFormat(ReadFile(tmx), dataAttributes);
            ASSERT_FALSE(changed.empty()) << "Tiled no longer writes CSV layer data into TMX";
            WriteFile(tmx, changed);
        }
        out = m_Dir / "out.tmj";
        // The options go to this second run only, so they shape the JSON the loader reads and not
        // the TMX in between.
        ASSERT_TRUE(m_Tiled.ExportMap("json", tmx, out, options, log)) << log;
    }

    // Parses the export without TiledLoader, so that the check of what Tiled wrote does not lean
    // on the code under test.
    static Json LevelLayer(const std::string& path) {
        const Json json = Json::parse(ReadFile(path), nullptr, false);
        return json.is_discarded() ? Json{} : json["layers"][0];
    }

    ScratchDir m_Dir;
    // Members are initialised in the order they are declared, so the scratch folder has to stand
    // above the editor that keeps its home inside it.
    TiledCli m_Tiled{m_Dir / "home"};
};

TEST_F(TiledOutput, EveryLayerFormatReadsToTheSameCells) {
    const TiledMap expected = LoadFixture();
    ASSERT_EQ(expected.layers.size(), 1u);
    struct Case { const char* attributes; const char* encoding; const char* compression; };
    // The first case has no attributes and expects a plain JSON array; the rest name the encoding
    // and compression that must turn up in the exported layer.
    const Case cases[] = {
        {"", "", ""},
        {"encoding=\"base64\"", "base64", ""},
        {"encoding=\"base64\" compression=\"zlib\"", "base64", "zlib"},
        {"encoding=\"base64\" compression=\"gzip\"", "base64", "gzip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        std::string path;
        ASSERT_NO_FATAL_FAILURE(Export(path, c.attributes));
        const Json layer = LevelLayer(path);
        // Guard the test itself: Tiled must really have written the format under test.
        ASSERT_EQ(layer.value("encoding", ""), c.encoding);
        ASSERT_EQ(layer.value("compression", ""), c.compression);
        // Plain data is an array of gids and encoded data is a single string, so being an array
        // must go together with having no encoding.
        ASSERT_EQ(layer["data"].is_array(), std::string(c.encoding).empty());

        std::optional<TiledMap> map = TiledLoader::LoadMap(path);
        ASSERT_TRUE(map.has_value()) << engine::Log::Captured().back().text;
        ASSERT_EQ(map->layers.size(), 1u);
        // Whole vectors are compared, so a cell that moved fails just like one that changed.
        EXPECT_EQ(map->layers[0].gids, expected.layers[0].gids);
        ASSERT_EQ(map->tilesets.size(), 2u);
        // The export lies in the scratch folder, yet its reference must still lead to the tileset
        // file among the fixtures.
        EXPECT_EQ(std::filesystem::path(map->tilesets[0].source), Fixture("editor.tsj"));
        EXPECT_EQ(Kind(*map, 4), "CANNON_FIRE_RIGHT");
        EXPECT_EQ(Kind(*map, 6), "COIN_HINT");
    }
}

TEST_F(TiledOutput, TilesetsTiledEmbedsReadLikeTheExternalOnes) {
    const TiledMap expected = LoadFixture();
    std::string path;
    // Plain layer data is used here, so that embedding the tilesets is the one thing that differs
    // from a simple export.
    ASSERT_NO_FATAL_FAILURE(Export(path, "", "--embed-tilesets"));
    std::optional<TiledMap> map = TiledLoader::LoadMap(path);
    ASSERT_TRUE(map.has_value());
    ASSERT_EQ(map->tilesets.size(), expected.tilesets.size());
    for (size_t i = 0; i < expected.tilesets.size(); ++i) {
        // The source is the one field not compared with the fixture: its first set comes from a
        // file, while here both sets lie in the map.
        EXPECT_TRUE(map->tilesets[i].source.empty());
        EXPECT_EQ(map->tilesets[i].name, expected.tilesets[i].name);
        EXPECT_EQ(map->tilesets[i].firstGid, expected.tilesets[i].firstGid);
        EXPECT_EQ(map->tilesets[i].tileCount, expected.tilesets[i].tileCount);
    }
    // Tiled rewrites image paths relative to where it writes the map; the file names stay.
    for (uint32_t gid = 1; gid <= 6; ++gid) {
        SCOPED_TRACE(gid);
        EXPECT_EQ(Kind(*map, gid), Kind(expected, gid));
        const engine::TiledTile* a = map->FindTile(gid);
        const engine::TiledTile* b = expected.FindTile(gid);
        // Gid 5 has no tile data, so both lookups give null there. Once both are known to agree,
        // testing a alone is enough before b is read.
        ASSERT_EQ(a == nullptr, b == nullptr);
        if (a) {
            EXPECT_EQ(std::filesystem::path(a->image).filename(), std::filesystem::path(b->image).filename());
        }
    }
    EXPECT_EQ(map->layers[0].gids, expected.layers[0].gids);
}

TEST_F(TiledOutput, RefusesCompressedDataItCannotUse) {
    std::string zlib;
    ASSERT_NO_FATAL_FAILURE(Export(zlib, "encoding=\"base64\" compression=\"zlib\""));
    // Has to be read before the zstd export further down, which writes to the same out.tmj.
    const Json source = Json::parse(ReadFile(zlib));
    struct Case { const char* name; std::function<void(Json&)> change; const char* reason; };
    // Each change is meant to reach the decompression step. Both heights drop to 2 so that layer
    // and map still agree, leaving 12 cells or 48 bytes for a stream that holds 96. The cut keeps
    // 16 base64 characters, four whole groups or 12 bytes, so the text still decodes and the
    // stream is what ends early. The last case leaves the data alone and declares the wrong
    // format.
    const Case cases[] = {
        {"fewer cells than the data", [](Json& j) { j["height"] = 2; j["layers"][0]["height"] = 2; },
         "compressed data holds more cells than the layer"},
        {"truncated stream", [](Json& j) { std::string d = j["layers"][0]["data"]; j["layers"][0]["data"] = d.substr(0, 16); },
         "zlib data is corrupt or truncated"},
        {"zlib stream declared gzip", [](Json& j) { j["layers"][0]["compression"] = "gzip"; },
         "gzip data is corrupt or truncated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json changed = source;
        c.change(changed);
        const std::string path = m_Dir / "bad.tmj";
        WriteFile(path, changed.dump());
        // Every case writes the same path, so a line left by an earlier one could otherwise
        // satisfy the check below.
        engine::Log::ClearCaptured();
        EXPECT_FALSE(TiledLoader::LoadMap(path).has_value());
        EXPECT_TRUE(engine::Log::Contains(path + ": layer 'Level': " + c.reason, engine::LogLevel::Error));
    }

    std::string zstd;
    ASSERT_NO_FATAL_FAILURE(Export(zstd, "encoding=\"base64\" compression=\"zstd\""));
    // Makes sure the refusal is about zstd, and not about an export that fell back to another
    // format.
    ASSERT_EQ(LevelLayer(zstd).value("compression", ""), "zstd");
    EXPECT_FALSE(TiledLoader::LoadMap(zstd).has_value());
    EXPECT_TRUE(engine::Log::Contains(zstd + ": layer 'Level': unsupported compression \"zstd\"", engine::LogLevel::Error));
}

// Tiled writes a map even when it could not load a tileset's image; the tests' account of it names the
// image and, for SVG, the package Tiled needs, instead of leaving a tile count to tell.
TEST(TiledCli, LostImagesNamesTheImageAndThePackageThatReadsIt) {
    ScratchDir dir;
    Json map = Json::parse(ReadFile(Fixture("level.tmj")));
    // LostImages looks just at what the map file holds, so the external set is put in place of its
    // reference, as if Tiled had embedded it.
    map["tilesets"][0] = Json::parse(ReadFile(Fixture("editor.tsj")));
    // The first gid belongs to the map's entry and not to the tileset file, so replacing the entry
    // dropped it.
    map["tilesets"][0]["firstgid"] = 1;
    // `said`: parts of the account (none: no account at all); `unsaid`: a part it must not hold.
    struct Case { const char* name; std::function<void(Json&)> change; std::vector<std::string> said; std::string unsaid; };
    // An empty list of expected parts means that nothing may be reported. The PNG case ends its
    // text with a line break to pin the end of the count, and rules out the SVG package because
    // the hint depends on the file extension.
    const Case cases[] = {
        {"every image loaded", [](Json&) {}, {}, ""},
        {"the sheet counted from no image", [](Json& j) { j["tilesets"][1]["tilecount"] = 1; },
         {"tileset 'marks': 1 tiles where its 64 x 32 image marks.svg holds 2", "libqt5svg5"}, ""},
        {"a tile image without its size", [](Json& j) { j["tilesets"][0]["tiles"][2].erase("imagewidth"); },
         {"tileset 'editor', tile 2: no size for its image start.svg", "libqt5svg5"}, ""},
        {"a sheet with margin and spacing (two tiles, not three)", [](Json& j) {
             Json& s = j["tilesets"][1];
             // With tiles of 32, the width gives (100 - 4 + 16) / 48 = 2 and the height (40 - 4 +
             // 16) / 48 = 1, which matches the tile count of two. Dividing 100 by 32 alone would
             // give three and report a loss that did not happen.
             s["margin"] = 2; s["spacing"] = 16; s["imagewidth"] = 100; s["imageheight"] = 40; s["image"] = "marks.png";
         }, {}, ""},
        {"a PNG sheet that did not load", [](Json& j) { j["tilesets"][1]["image"] = "marks.png"; j["tilesets"][1]["tilecount"] = 1; },
         {"image marks.png holds 2\n", "is each image there and readable?"}, "libqt5svg5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json changed = map;
        c.change(changed);
        const std::string path = dir / "exported.tmj";
        WriteFile(path, changed.dump());
        const std::string lost = TiledCli::LostImages(path);
        if (c.said.empty()) {
            EXPECT_EQ(lost, "");
        }
        for (const std::string& part : c.said) EXPECT_NE(lost.find(part), std::string::npos) << lost;
        // An empty string is found at position 0 of any text, so without this test the cases that
        // rule nothing out would fail.
        if (!c.unsaid.empty()) {
            EXPECT_EQ(lost.find(c.unsaid), std::string::npos) << lost;
        }
    }
}

// Each case spoils one thing of the fixture; the map is refused with the file and the reason on the log.
TEST(TiledLoader, RefusesMapsItCannotReadWithFileAndReason) {
    ScratchDir dir;
    // The spoiled maps are written to the scratch folder and need their external tileset beside
    // them, or each would fail for that reason instead of its own.
    std::filesystem::copy_file(Fixture("editor.tsj"), dir / "editor.tsj");
    const std::string text = ReadFile(Fixture("level.tmj"));
    const Json fixture = Json::parse(text);
    // The return type is spelled out because a plain lambda would return a copy, and the edits
    // would miss the map.
    auto data = [](Json& j) -> Json& { return j["layers"][0]["data"]; };
    struct Case { const char* name; std::function<std::string()> file; const char* reason; };
    // Turns an edit into a function that yields the whole file text. Each call edits a fresh copy
    // of the fixture; the edit is captured by value because the parameter is gone once this lambda
    // returns.
    auto changed = [&](std::function<void(Json&)> f) {
        return [&fixture, f] { Json j = fixture; f(j); return j.dump(); };
    };
    // Indices count along rows of six: entry 7 is column 1 of row 1, and entry 23 is column 5 of
    // row 3, the last. 0x80000007 carries a flag in its top bit, so the message must name the
    // masked gid 7, one past the last set. The short base64 text decodes to 4 bytes where 24 cells
    // of 4 bytes need 96. Sets overlap once the second starts at 3, as the first runs to 4. A
    // height of 129 is the first value past the limit.
    const Case cases[] = {
        {"truncated", [&] { return text.substr(0, text.size() / 2); }, "truncated or malformed JSON"},
        {"not an object", [] { return std::string("[1, 2]"); }, "top level is not a JSON object"},
        {"a tileset", [] { return ReadFile(Fixture("editor.tsj")); }, "not a map (type \"tileset\")"},
        {"infinite", changed([](Json& j) { j["infinite"] = true; }), "infinite maps are not supported"},
        {"isometric", changed([](Json& j) { j["orientation"] = "isometric"; }), "orientation \"isometric\""},
        {"absurd size", changed([](Json& j) { j["width"] = 2000; j["height"] = 1000; }),
         "\"width\" of 2000 is out of range (1 to 128)"},
        // 1000 x 1000 loaded at 2 GB before maps were bounded.
        {"a thousand a side", changed([](Json& j) { j["width"] = 1000; j["height"] = 1000; }),
         "\"width\" of 1000 is out of range (1 to 128)"},
        {"one side too long", changed([](Json& j) { j["height"] = 129; }), "\"height\" of 129 is out of range (1 to 128)"},
        {"no width", changed([](Json& j) { j.erase("width"); }), "\"width\" is missing or not an integer"},
        {"zero height", changed([](Json& j) { j["height"] = 0; }), "\"height\" of 0 is out of range"},
        {"no tile layer", changed([](Json& j) { j["layers"].erase(0); }), "has no tile layer"},
        {"no layers", changed([](Json& j) { j.erase("layers"); }), "has no \"layers\""},
        {"layer size", changed([](Json& j) { j["layers"][0]["width"] = 5; }), "layer 'Level' is 5 x 4, the map 6 x 4"},
        {"short data", changed([&](Json& j) { data(j).erase(data(j).size() - 1); }),
         "layer 'Level': data holds 23 cells, expected 24"},
        {"negative gid", changed([&](Json& j) { data(j)[0] = -1; }), "data holds -1, which is not a gid"},
        {"gid past the sets", changed([&](Json& j) { data(j)[7] = 99; }),
         "layer 'Level' holds gid 99 at column 1, row 1, outside every tileset"},
        {"gid past a set's count", changed([&](Json& j) { data(j)[23] = 0x80000007; }),
         "holds gid 7 at column 5, row 3"},
        {"unknown encoding", changed([&](Json& j) { j["layers"][0]["encoding"] = "hex"; }), "unknown encoding \"hex\""},
        {"bad base64", changed([&](Json& j) { j["layers"][0]["encoding"] = "base64"; data(j) = "AQ*A"; }),
         "data is not valid base64"},
        {"base64 too short", changed([&](Json& j) { j["layers"][0]["encoding"] = "base64"; data(j) = "AQAAAA=="; }),
         "data holds 4 bytes, expected 96 for 24 cells"},
        {"missing tileset", changed([](Json& j) { j["tilesets"][0]["source"] = "gone.tsj"; }),
         "tileset \"gone.tsj\" cannot be used: "},
        {"corrupt tileset", changed([](Json& j) { j["tilesets"][0]["source"] = "broken.tsj"; }),
         "broken.tsj: truncated or malformed JSON"},
        {"no firstgid", changed([](Json& j) { j["tilesets"][1].erase("firstgid"); }), "no valid \"firstgid\""},
        {"overlapping sets", changed([](Json& j) { j["tilesets"][1]["firstgid"] = 3; }),
         "tilesets 'editor' and 'marks' overlap in gids"},
        {"wrongly typed member", changed([](Json& j) { j["infinite"] = "no"; }), "malformed map: "},
    };
    // Cut off after 100 characters, so that the corrupt tileset case finds a file that exists but
    // does not parse.
    WriteFile(dir / "broken.tsj", ReadFile(Fixture("editor.tsj")).substr(0, 100));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A file name per case keeps the path check below from matching the line of another map.
        const std::string path = dir / (std::string(c.name) + ".tmj");
        WriteFile(path, c.file());
        engine::Log::ClearCaptured();
        EXPECT_FALSE(TiledLoader::LoadMap(path).has_value());
        // Path and reason are looked for separately, since other text such as the layer's name may
        // stand between them.
        EXPECT_TRUE(engine::Log::Contains(path + ": ", engine::LogLevel::Error));
        EXPECT_TRUE(engine::Log::Contains(c.reason, engine::LogLevel::Error))
            << (engine::Log::Captured().empty() ? "no log line" : engine::Log::Captured().back().text);
        // ReadMap, called directly, has to refuse the same file.
        EXPECT_EQ(TiledLoader::ReadMap(path).map.has_value(), false);
    }
    engine::Log::ClearCaptured();
    // No case writes this name, so the load fails at opening the file and not at parsing it.
    EXPECT_FALSE(TiledLoader::LoadMap(dir / "absent.tmj").has_value());
    EXPECT_TRUE(engine::Log::Contains(dir / "absent.tmj: file not found or unreadable", engine::LogLevel::Error));
}
