// Coin placement: variant + 3 coins on paintable cells other than the start cell, and none when no such cell exists.
#include "tests/puzzle/level/LevelFixture.h"

#include "puzzle/tiles/Coin.h"

#include "engine/base/Random.h"
#include "engine/object/Objects.h"

#include <set>
#include <tuple>

namespace level_test {
namespace {
using namespace Kelvo::Trezmo;

// Destroys the loaded level, its coins, the loader and the manager, so the next test step loads afresh.
void Unload(LevelFixture& f) {
    for (Tiles::Coin* coin : engine::FindObjectsOfType<Tiles::Coin>()) engine::Destroy(&coin->gameObject());
    if (f.loader && f.loader->LevelMapHandler())
        engine::Destroy(&f.loader->LevelMapHandler()->transform().root().gameObject());
    if (f.loader) engine::Destroy(&f.loader->gameObject());
    if (f.manager) engine::Destroy(&f.manager->gameObject());
    f.Step();
    f.loader = nullptr;
    f.manager = nullptr;
}

std::vector<glm::ivec3> CoinCells(const Level::LevelLoader& loader) {
    std::vector<glm::ivec3> cells;
    for (Tiles::Coin* coin : engine::FindObjectsOfType<Tiles::Coin>())
        cells.push_back(loader.LevelMapHandler()->WorldToCell(coin->transform().position()));
    return cells;
}

TEST_F(LevelFixture, VariantTwoPlacesFiveCoinsNeverOnTheStartCell) {
    std::set<std::tuple<int, int>> seen;
    bool shared = false;
    // Several seeds, so that every paintable cell but the start cell gets a coin at some point.
    for (unsigned seed = 1; seed <= 30; ++seed) {
        engine::Random::Seed(seed);
        StorePosition(1, 2);
        ASSERT_EQ(Load(), true);
        const std::vector<glm::ivec3> cells = CoinCells(*loader);
        ASSERT_EQ(cells.size(), 5u);
        std::set<std::tuple<int, int>> distinct;
        for (const glm::ivec3& cell : cells) {
            EXPECT_NE(cell, Cell(1, 1)) << "the start cell";
            const Tiles::WorldTilePtr tile = loader->GetWorldTileByTilePos(cell);
            ASSERT_NE(tile, nullptr);
            EXPECT_NE(tile->Type(), Tiles::WorldTileType::WALL);
            seen.insert({cell.x, cell.y});
            distinct.insert({cell.x, cell.y});
        }
        shared = shared || distinct.size() < cells.size();
        Unload(*this);
    }
    EXPECT_EQ(seen.size(), 7u) << "every paintable cell but the start cell can hold a coin";
    EXPECT_TRUE(shared) << "coins are placed independently, so two may share a cell";
}

TEST_F(LevelFixture, CoinCountFollowsTheVariant) {
    StorePosition(1, 2);
    ASSERT_EQ(Load(), true);
    EXPECT_EQ(CoinCells(*loader).size(), 5u);
    for (const auto& [stored, coins] : std::vector<std::pair<int, size_t>>{{0, 3}, {1, 4}, {2, 5}, {-4, 3}, {9, 5}}) {
        SCOPED_TRACE(stored);
        for (Tiles::Coin* coin : engine::FindObjectsOfType<Tiles::Coin>()) engine::Destroy(&coin->gameObject());
        Step();
        StorePosition(1, stored);  // the count reads the stored variant, clamped to 0..2
        loader->GenerateCoins();
        EXPECT_EQ(CoinCells(*loader).size(), coins);
    }
}

TEST_F(LevelFixture, NoCoinsWhenTheStartCellIsTheOnlyPaintableCell) {
    StorePosition(2, 0);
    ASSERT_EQ(Load(), true) << "placement ends instead of drawing the start cell for ever";
    EXPECT_TRUE(CoinCells(*loader).empty());
}

TEST_F(LevelFixture, NoCoinsAndNoCrashWhenNothingIsPaintable) {
    StorePosition(3, 0);
    ASSERT_EQ(Load(), true);
    EXPECT_EQ(loader->RemainingFillableCount(), 0);
    EXPECT_TRUE(CoinCells(*loader).empty());
    loader->GenerateCoins();
    EXPECT_TRUE(CoinCells(*loader).empty());
}

} // namespace
} // namespace level_test
