// Tile assets: one shared instance per name, the JSON fields, and files that are refused.
#include "engine/base/Log.h"
#include "engine/object/Resources.h"
#include "engine/tilemap/RuleTile.h"
#include "engine/tilemap/Tile.h"
#include "engine/tilemap/TileAssets.h"
#include "tests/engine/tilemap/TileWorld.h"

#include <gtest/gtest.h>

using engine::TileAssets;

namespace {

// Loads tile assets by name and checks what comes back: the same instance for the same name,
// fields filled from the JSON file, or null with a logged reason. TileWorld supplies the map and
// the helpers. Several tests read the captured log, because a refused load otherwise shows only as
// a null pointer.
class TileAssetsTest : public tilemap_test::TileWorld {};

} // namespace

TEST_F(TileAssetsTest, ANameAlwaysGivesTheSameAsset) {
    std::shared_ptr<engine::TileBase> a = TileAssets::Load("walls/outer");
    ASSERT_NE(a, nullptr);
    // Comparing shared pointers compares addresses, so an equal but separately loaded tile would
    // fail here.
    EXPECT_EQ(TileAssets::Load("walls/outer"), a);
    EXPECT_EQ(a->name, "walls/outer");
    EXPECT_EQ(TileAssets::Load<engine::RuleTile>("walls/outer"), a);
    // Asking for the wrong class gives null and an error, although the asset is loaded and remains
    // usable as a RuleTile.
    EXPECT_EQ(TileAssets::Load<engine::Tile>("walls/outer"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("'walls/outer' is not of the class asked for", engine::LogLevel::Error));

    auto code = std::make_shared<engine::Tile>();
    TileAssets::Register("made/in_code", code);
    EXPECT_EQ(TileAssets::Load("made/in_code"), code);
    // Register writes the name into the tile, which had none of its own.
    EXPECT_EQ(code->name, "made/in_code");
}

TEST_F(TileAssetsTest, TileFieldsComeFromItsFile) {
    // The template has to exist under the name the coin's file refers to, or there would be no
    // object to compare with below.
    RegisterTemplate("Prefabs/Tiles/Coin", "Coin");
    const engine::PrefabPtr coinPrefab = engine::Resources::Load("Prefabs/Tiles/Coin");
    std::shared_ptr<engine::Tile> coin = TileAssets::Load<engine::Tile>("objects/coin");
    ASSERT_NE(coin, nullptr);
    engine::TileData data;
    coin->GetTileData({0, 0, 0}, *m_Map, data);
    EXPECT_EQ(data.sprite, "objects/coin.svg");
    // Eight-digit colours carry alpha last: 255, 204, 0, 128 is FF CC 00 80 in hex.
    EXPECT_EQ(data.color, engine::Color::FromBytes(255, 204, 0, 128));
    EXPECT_EQ(data.colliderType, engine::TileColliderType::Grid);
    EXPECT_EQ(data.gameObject, coinPrefab);

    std::shared_ptr<engine::RuleTile> wall = TileAssets::Load<engine::RuleTile>("walls/outer");
    ASSERT_NE(wall, nullptr);
    // Asserted rather than expected, since rules[3] is read next. That rule's rows are 0 1 0, 2 0
    // 1 and 0 2 0; dropping the middle 0 gives the eight numbers compared.
    ASSERT_EQ(wall->rules.size(), 5u);
    // The 3 x 3 block of the file lists the neighbours top row first, skipping the centre.
    EXPECT_EQ(wall->rules[3].neighbors, (std::array<int, 8>{0, 1, 0, 2, 1, 0, 2, 0}));
    EXPECT_EQ(wall->rules[3].transform, engine::RuleTile::RuleTransform::Rotated);
    EXPECT_EQ(wall->rules[0].colliderType, engine::TileColliderType::Sprite);
    // An absent collider is kept apart from a set one, so that the tile's default can apply to
    // this rule.
    EXPECT_FALSE(wall->rules[1].colliderType.has_value());
}

// No template is registered here. The tile still loads, its cells simply get no object, and two
// cells using it must produce one log line between them, not two.
TEST_F(TileAssetsTest, AMissingObjectTemplateIsReportedOnce) {
    std::shared_ptr<engine::TileBase> coin = TileAssets::Load("objects/coin");
    ASSERT_NE(coin, nullptr);
    m_Map->SetTiles({{{0, 0, 0}, coin}, {{1, 0, 0}, coin}});
    EXPECT_EQ(m_Map->GetInstantiatedObject({0, 0, 0}), nullptr);
    int lines = 0;
    for (const engine::LogLine& l : engine::Log::Captured())
        lines += l.text.find("Tile 'objects/coin': no object template \"Prefabs/Tiles/Coin\"") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(TileAssetsTest, BadFilesAreRefusedWithTheFileAndReason) {
    struct Case { const char* name; const char* reason; };
    // Some reasons stop early, as \"malformed: \" does, so that the test does not depend on the
    // rest of the message.
    const Case cases[] = {
        {"nowhere/none", "file not found or unreadable"},
        {"broken/truncated", "not a JSON object (truncated or malformed JSON at line "},
        {"broken/unknown_class", "unknown tile class \"Hexagon\""},
        {"broken/bad_collider", "\"collider\" must be \"None\", \"Sprite\" or \"Grid\", not Circle"},
        {"broken/bad_color", "\"color\" is not \"#RRGGBB\" or \"#RRGGBBAA\""},
        {"broken/override_of_plain", "\"tile\" \"editor/floor\" is not a rule tile asset"},
        {"broken/self", "refers to itself"},
        {"broken/centre_rule", "rule 0: the centre of \"neighbors\" is the cell itself and must be 0"},
        {"broken/flat_rule", "rule 0: \"neighbors\" must be three rows of three"},
        {"broken/bad_transform", "rule 0: \"transform\" must be \"Fixed\" or \"Rotated\""},
        {"broken/sprite_not_text", "malformed: "},
        {"../tiles/walls/outer", "not a valid asset name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so a line logged by an earlier name cannot satisfy the check.
        engine::Log::ClearCaptured();
        EXPECT_EQ(TileAssets::Load(c.name), nullptr);
        const std::string file = TileAssets::directory() + "/" + c.name + ".json";
        EXPECT_TRUE(engine::Log::Contains("Tile asset '" + std::string(c.name) + "' (" + file + "): " + c.reason,
                                          engine::LogLevel::Error))
            << (engine::Log::Captured().empty() ? "no log line" : engine::Log::Captured().back().text);
        // The second load must again give null but log nothing, which shows that the failure
        // itself is remembered under the name.
        engine::Log::ClearCaptured();
        EXPECT_EQ(TileAssets::Load(c.name), nullptr);
        EXPECT_TRUE(engine::Log::Captured().empty()) << "a failed name is not read again";
    }
}
