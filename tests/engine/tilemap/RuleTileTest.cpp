// Rule tiles: sprite choice over the eight neighbours, turned rules, custom conditions and override tiles.
#include "engine/base/Log.h"
#include "engine/tilemap/RuleOverrideTile.h"
#include "engine/tilemap/RuleTile.h"
#include "engine/tilemap/TileAssets.h"
#include "tests/engine/tilemap/TileWorld.h"

#include <gtest/gtest.h>

using engine::RuleTile;
using engine::TileBase;

namespace {

// A floor that tells empty neighbours from occupied ones, whatever tile occupies them.
class OpenSideRuleTile : public RuleTile {
public:
    // The new numbers must differ from the base class's conditions, because RuleMatch tests them
    // first and would shadow an equal one.
    struct Neighbor : RuleTile::Neighbor {
        static constexpr int Null = 3;
        static constexpr int NotNull = 4;
    };
    // Null and NotNull look only at whether a tile is there, while other conditions go to the base
    // class. With another kind of tile above, NotNull holds although This would not.
    bool RuleMatch(int neighbor, const TileBase* other) const override {
        if (neighbor == Neighbor::Null) return other == nullptr;
        if (neighbor == Neighbor::NotNull) return other != nullptr;
        return RuleTile::RuleMatch(neighbor, other);
    }
    // Copies into the same derived class, so an override tile built on the copy keeps this
    // RuleMatch.
    std::shared_ptr<RuleTile> Clone() const override { return std::make_shared<OpenSideRuleTile>(*this); }
};

// A derived rule tile that does not clone itself: an override of it would lose its matching.
class ForgetfulRuleTile : public RuleTile {
public:
    bool RuleMatch(int, const TileBase*) const override { return false; }
};

// The middle of a 3 x 3 picture given to Paint, whose first row is the top one (y = 2) and last
// row y = 0.
const glm::ivec3 kCentre{1, 1, 0};

class RuleTileTest : public tilemap_test::TileWorld {
protected:
    // The default member initialisers below run before this body, so the three shared assets are
    // fetched before OpenSideRuleTile is registered. Assets of that class have to be loaded inside
    // the tests, as \"floors/open\" is.
    RuleTileTest() {
        engine::TileAssets::RegisterType("OpenSideRuleTile", [] { return std::make_shared<OpenSideRuleTile>(); });
    }
    std::shared_ptr<TileBase> m_Wall = Asset("walls/outer");
    std::shared_ptr<TileBase> m_Stone = Asset("walls/stone");
    std::shared_ptr<TileBase> m_Floor = Asset("editor/floor");
};

} // namespace

// Rotation counts anticlockwise, so a rule turned 90 clockwise gives 270. The end rule wants its
// own kind above; with the neighbour on the right it fits after one clockwise quarter turn, hence
// 270, and on the left after three, hence 90. A row of three would fit the straight rule at 90 as
// well as 270, and the expected 270 shows that the first turn that fits is taken.
TEST_F(RuleTileTest, PicksTheFirstMatchingRuleAndTurnsIt) {
    struct Case { std::vector<std::string> art; const char* sprite; float rotation; };
    const Case cases[] = {
        {{"...", ".#.", "..."}, "walls/single.svg", 0},
        {{".f.", ".#.", "..."}, "walls/single.svg", 0},  // another tile is NotThis
        {{".#.", ".#.", "..."}, "walls/end.svg", 0},
        {{"...", ".##", "..."}, "walls/end.svg", 270},   // matched turned 90 clockwise
        {{"...", ".#.", ".#."}, "walls/end.svg", 180},
        {{"...", "##.", "..."}, "walls/end.svg", 90},
        {{".#.", ".#.", ".#."}, "walls/straight.svg", 0},
        {{"...", "###", "..."}, "walls/straight.svg", 270},
        {{".#.", ".##", "..."}, "walls/corner.svg", 0},
        {{"...", "##.", ".#."}, "walls/corner.svg", 180},
        {{"###", "###", "###"}, "walls/fill.svg", 0},
        {{"##.", "###", "###"}, "walls/edge.svg", 0},    // no rule holds: the default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.art[0] + "/" + c.art[1] + "/" + c.art[2]);
        // Tiles left from the previous case would count as neighbours in this one.
        m_Map->ClearAllTiles();
        Paint(c.art, {{'#', m_Wall}, {'f', m_Floor}});
        EXPECT_EQ(m_Map->GetSprite(kCentre), c.sprite);
        // Stops the test before the next line reads through a null cell.
        ASSERT_NE(m_Map->FindCell(kCentre), nullptr);
        EXPECT_EQ(m_Map->FindCell(kCentre)->data.rotation, c.rotation);
    }
}

// With a neighbour the left cell matches the end rule, which leaves the collider to the tile's
// default, Grid. Once the neighbour is removed it matches rule 0, which sets Sprite itself.
TEST_F(RuleTileTest, ColliderComesFromTheRuleOrTheDefault) {
    Paint({"....", ".##.", "...."}, {{'#', m_Wall}});
    EXPECT_EQ(m_Map->GetColliderType({1, 1, 0}), engine::TileColliderType::Grid);
    m_Map->SetTile({2, 1, 0}, nullptr);
    EXPECT_EQ(m_Map->GetColliderType({1, 1, 0}), engine::TileColliderType::Sprite);
}

// No refresh is asked for: SetTile on one cell must make the cells around it choose again.
// Removing the top leaves only the cell below, an end turned 180. Swapping that for a floor leaves
// no neighbour of its own kind, so single. A wall on the right then makes two ends facing each
// other, the new one turned 90.
TEST_F(RuleTileTest, NeighboursFollowWhenACellChanges) {
    Paint({".#.", ".#.", ".#."}, {{'#', m_Wall}});
    EXPECT_EQ(m_Map->GetSprite(kCentre), "walls/straight.svg");
    m_Map->SetTile({1, 2, 0}, nullptr);
    EXPECT_EQ(m_Map->GetSprite(kCentre), "walls/end.svg");
    EXPECT_EQ(m_Map->FindCell(kCentre)->data.rotation, 180);
    m_Map->SetTile({1, 0, 0}, m_Floor);
    EXPECT_EQ(m_Map->GetSprite(kCentre), "walls/single.svg");
    m_Map->SetTile({2, 1, 0}, m_Wall);
    EXPECT_EQ(m_Map->GetSprite(kCentre), "walls/end.svg");
    EXPECT_EQ(m_Map->GetSprite({2, 1, 0}), "walls/end.svg");
    EXPECT_EQ(m_Map->FindCell({2, 1, 0})->data.rotation, 90);
}

TEST_F(RuleTileTest, OverriddenRuleMatchJudgesCustomConditions) {
    std::shared_ptr<TileBase> open = Asset("floors/open");
    // Shows that the class named in the asset's file was made through the registered factory, not
    // as a plain RuleTile.
    ASSERT_NE(dynamic_cast<OpenSideRuleTile*>(open.get()), nullptr);
    struct Case { std::vector<std::string> art; const char* sprite; };
    const Case cases[] = {
        {{"...", ".o.", ".o."}, "floors/open_top.svg"},     // nothing above, itself below
        {{"...", ".o.", ".f."}, "floors/inner.svg"},        // This fails for another tile below
        {{".f.", ".o.", "..."}, "floors/open_bottom.svg"},  // NotNull holds for any tile above
        {{".o.", ".o.", "..."}, "floors/open_bottom.svg"},
        {{".o.", ".o.", ".o."}, "floors/inner.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.art[0] + "/" + c.art[1] + "/" + c.art[2]);
        m_Map->ClearAllTiles();
        Paint(c.art, {{'o', open}, {'f', m_Floor}});
        EXPECT_EQ(m_Map->GetSprite(kCentre), c.sprite);
    }
}

// The override keeps the base tile's rules but swaps some of their sprites, and only its own cells
// count as This. A stone above a stone is therefore an end, while a wall above a stone leaves it
// single.
TEST_F(RuleTileTest, OverrideTileReplacesSpritesAndMatchesItsOwnKind) {
    struct Case { std::vector<std::string> art; const char* sprite; };
    const Case cases[] = {
        {{"...", ".s.", "..."}, "stone/single.svg"},
        {{".s.", ".s.", "..."}, "stone/end.svg"},        // its own cells are This for each other
        {{".s.", ".s.", ".s."}, "walls/straight.svg"},   // sprites it does not override stay
        {{".#.", ".s.", "..."}, "stone/single.svg"},     // the base tile is not This for it
        {{".s.", ".#.", "..."}, "walls/single.svg"},     // nor it for the base tile
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.art[0] + "/" + c.art[1] + "/" + c.art[2]);
        m_Map->ClearAllTiles();
        Paint(c.art, {{'s', m_Stone}, {'#', m_Wall}});
        EXPECT_EQ(m_Map->GetSprite(kCentre), c.sprite);
    }
    // The base asset itself is left as it was.
    EXPECT_EQ(std::static_pointer_cast<RuleTile>(m_Wall)->rules[0].sprite, "walls/single.svg");
}

TEST_F(RuleTileTest, OverrideKeepsTheCustomMatchingOfItsBase) {
    std::shared_ptr<TileBase> dark = Asset("floors/open_dark");
    // The centre has nothing above and its own kind below, so it takes the top rule, whose sprite
    // is overridden. The cell under it has a tile above and takes the bottom rule, whose sprite is
    // not.
    Paint({"...", ".d.", ".d."}, {{'d', dark}});
    EXPECT_EQ(m_Map->GetSprite(kCentre), "floors/dark_top.svg");
    EXPECT_EQ(m_Map->GetSprite({1, 0, 0}), "floors/open_bottom.svg");

    engine::RuleOverrideTile broken;
    broken.name = "broken";
    // ForgetfulRuleTile inherits Clone, so its copy is of another class and would lose its
    // RuleMatch. SetTile logs an error and leaves no instance tile.
    broken.SetTile(std::make_shared<ForgetfulRuleTile>());
    EXPECT_EQ(broken.instanceTile(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("does not clone to its own class", engine::LogLevel::Error));
}
