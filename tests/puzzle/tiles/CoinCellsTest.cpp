// Coins keep off shifters and teleports, whose pictures they would hide, and still take every plain cell.
#include "tests/puzzle/tiles/HazardFixture.h"

#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/tilemap/Tilemap.h"

#include <set>
#include <vector>
#include <utility>

namespace hazard_test {
namespace {

// The coin objects under the transform, at any depth.
void CollectCoins(engine::Transform& t, std::vector<engine::GameObject*>& out) {
    if (t.gameObject().name.rfind("Coin", 0) == 0) out.push_back(&t.gameObject()); // "Coin" or "Coin(Clone)"
    for (int i = 0; i < t.childCount(); ++i) CollectCoins(*t.GetChild(i), out);
}

// #####
// #S.H#   H a shifter
// #T..#   T a teleport
// #####
TEST_F(HazardFixture, CoinsLieOnPlainCellsNeverOnAShifterOrATeleport) {
    std::set<std::pair<int, int>> seen;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        ASSERT_TRUE(LoadMap({"#####", "#S.H#", "#T..#", "#####"}));
        engine::Tilemap* map = loader->LevelMapHandler();
        ASSERT_NE(map, nullptr);
        std::vector<engine::GameObject*> coins;
        CollectCoins(map->transform().root(), coins);
        EXPECT_EQ(coins.size(), 3u);
        for (engine::GameObject* coin : coins) {
            const glm::ivec3 cell = map->WorldToCell(coin->transform().position());
            seen.insert({cell.x, -1 - cell.y});
        }
        engine::Destroy(&map->transform().root().gameObject());
        engine::Destroy(&loader->gameObject());
        Step();
    }
    const std::set<std::pair<int, int>> plain = {{2, 1}, {2, 2}, {3, 2}};
    EXPECT_EQ(seen, plain) << "only the three plain floor cells, each at some seed";
}

} // namespace
} // namespace hazard_test
