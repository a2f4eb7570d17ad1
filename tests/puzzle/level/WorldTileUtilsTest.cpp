// Cell kinds: names, values and the paintable and teleport classes.
#include "puzzle/level/WorldTileType.h"
#include "puzzle/level/WorldTileUtils.h"

#include <gtest/gtest.h>

namespace level_test {
namespace {
using namespace Kelvo::Trezmo::Tiles;

// The tests run over every cell kind by casting each value below the kind count, so a newly added
// kind is covered at once. Paintable kinds are checked against a list of exceptions, which means a
// new kind counts as paintable until it is listed here. Teleports are checked as a range of
// values, and names and values are converted in both directions.
TEST(WorldTileUtils, PaintableAndTeleportKindsAreTheDocumentedRanges) {
    const std::vector<WorldTileType> unpaintable = {
        WorldTileType::WALL,     WorldTileType::CANNON_FIRE_RIGHT, WorldTileType::CANNON_FIRE_LEFT,
        WorldTileType::CANNON_FIRE_UP, WorldTileType::CANNON_FIRE_DOWN, WorldTileType::SPIKE,
        WorldTileType::ROCK_HEAD, WorldTileType::DEATH_ZONE};
    for (int v = 0; v < WORLD_TILE_TYPE_COUNT; ++v) {
        const auto type = static_cast<WorldTileType>(v);
        const bool paintable = std::find(unpaintable.begin(), unpaintable.end(), type) == unpaintable.end();
        EXPECT_EQ(WorldTileUtils::IsFillableTile(type), paintable) << WorldTileTypeName(type);
        // Both ends belong to the range, which makes 14 teleport kinds; 11 and 26 just outside are
        // tested by themselves below.
        EXPECT_EQ(WorldTileUtils::IsTeleportTile(type), v >= 12 && v <= 25) << WorldTileTypeName(type);
    }
    EXPECT_TRUE(WorldTileUtils::IsFillableTile(WorldTileType::STARTING_TILE));
    EXPECT_TRUE(WorldTileUtils::IsFillableTile(WorldTileType::TIMER_WALL));
    EXPECT_FALSE(WorldTileUtils::IsTeleportTile(static_cast<WorldTileType>(11)));
    EXPECT_FALSE(WorldTileUtils::IsTeleportTile(static_cast<WorldTileType>(26)));
    EXPECT_TRUE(WorldTileUtils::IsTeleportTile(static_cast<WorldTileType>(12)));
    EXPECT_TRUE(WorldTileUtils::IsTeleportTile(static_cast<WorldTileType>(25)));
}

TEST(WorldTileType, NamesAndValuesGoBothWays) {
    for (int v = 0; v < WORLD_TILE_TYPE_COUNT; ++v) {
        const auto type = static_cast<WorldTileType>(v);
        // Getting the same kind back also proves that no two kinds share a name.
        EXPECT_EQ(WorldTileTypeFromName(WorldTileTypeName(type)), type);
        EXPECT_EQ(WorldTileTypeFromValue(v), type);
    }
    EXPECT_STREQ(WorldTileTypeName(WorldTileType::TELEPORT_VERTICLE_1), "TELEPORT_VERTICLE_1");
    EXPECT_STREQ(WorldTileTypeName(WorldTileType::DEATH_ZONE), "DEATH_ZONE");
    // A value outside the enum gives an empty string and not a null pointer, so the name can be
    // streamed or compared directly.
    EXPECT_STREQ(WorldTileTypeName(static_cast<WorldTileType>(33)), "");
    // Names are matched with their case.
    EXPECT_EQ(WorldTileTypeFromName("death_zone"), std::nullopt);
    EXPECT_EQ(WorldTileTypeFromValue(-1), std::nullopt);
    EXPECT_EQ(WorldTileTypeFromValue(33), std::nullopt);
}

} // namespace
} // namespace level_test
