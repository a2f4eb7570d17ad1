// The coin packs: lookup by product id (exact match, else the first pack, nothing at all for no pack), reading
// the pack list from JSON with its faults logged, and the shipped four packs.
#include "purchases/IAPCoinConfigures.h"

#include "engine/base/Log.h"
#include "engine/host/TestHost.h"

#include <gtest/gtest.h>

namespace {

using Kelvo::Trezmo::Purchasing::IAPCoinConfigures;
using Kelvo::Trezmo::Purchasing::IAPCoinData;

// Checks the pack list from three sides: lookup by product id, reading inline JSON, and the list
// that LoadDefault returns. Lookup runs on a fixed const list, so its cases cannot affect one
// another. The tests that expect a log line create their own engine::TestHost first and then ask
// it what was logged. Failure is never expected to give a null list: an unreadable source gives an
// empty one.
const IAPCoinConfigures kPacks({{100, "p100", "$1"}, {550, "p550", "$5"}, {1200, "P1200", "$10"}});

TEST(IAPCoinConfigures, FindsThePackByItsExactProductIdElseTheFirst) {
    struct Case {
        const char* productId;
        int coins;
    };
    // The third pack is stored as "P1200", so "p1200" misses it by case alone and falls back to
    // the first pack's 100 coins, as the empty and unknown ids do.
    for (const Case& c : {Case{"p550", 550}, Case{"P1200", 1200}, Case{"p1200", 100}, Case{"", 100}, Case{"zzz", 100}})
        EXPECT_EQ(kPacks.GetDataByProductId(c.productId).coinAmount, c.coins) << c.productId;
    EXPECT_EQ(kPacks.GetDataByProductId("p550"), (IAPCoinData{550, "p550", "$5"}));
}

TEST(IAPCoinConfigures, AnEmptyListGivesNoCoinsAndSaysSo) {
    engine::TestHost host;
    EXPECT_EQ(IAPCoinConfigures().GetDataByProductId("p100"), IAPCoinData{});
    EXPECT_TRUE(host.LogContains("holds no coin pack"));
}

TEST(IAPCoinConfigures, ReadsWholePacksAndSkipsTheRestWithALogLine) {
    engine::TestHost host;
    const auto packs = IAPCoinConfigures::FromJson(
        R"({"datas": [{"coinAmount": 5, "productId": "a", "priceStr": "$1"},
                      {"coinAmount": "many", "productId": "b", "priceStr": "$2"},
                      {"productId": "c", "priceStr": "$3"},
                      {"coinAmount": 7, "productId": "d", "priceStr": "$4"}]})",
        "test.json");
    // Entry 1 has text for its amount and entry 2 has none, so entries 0 and 3 remain and close
    // up: index 1 now holds pack "d". The assertion also guards the indexing below.
    ASSERT_EQ(packs->datas().size(), 2u);
    EXPECT_EQ(packs->datas()[1], (IAPCoinData{7, "d", "$4"}));
    EXPECT_TRUE(host.LogContains("test.json: entry 1 is not a pack"));
    EXPECT_TRUE(host.LogContains("test.json: entry 2 is not a pack"));
    EXPECT_TRUE(host.LogContains("test.json: 2 packs, the top-up screen expects 4"));
    for (const char* bad : {"", "{", "[]", R"({"datas": 3})"})
        EXPECT_TRUE(IAPCoinConfigures::FromJson(bad, "bad.json")->datas().empty()) << bad;
    EXPECT_TRUE(IAPCoinConfigures::Load("/nonexistent/iap.json")->datas().empty());
    EXPECT_TRUE(host.LogContains("/nonexistent/iap.json: the file cannot be read"));
}

TEST(IAPCoinConfigures, ShipsFourPacksForOneFiveTenAndTwentyDollars) {
    const auto& packs = IAPCoinConfigures::LoadDefault()->datas();
    ASSERT_EQ(packs.size(), 4u);
    const char* prices[] = {"$1", "$5", "$10", "$20"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(packs[i].priceStr, prices[i]);
        EXPECT_FALSE(packs[i].productId.empty());
        if (i > 0) {
            // The amounts must rise strictly, so two packs with equal coins would fail here as
            // well.
            EXPECT_GT(packs[i].coinAmount, packs[i - 1].coinAmount);
        }
    }
}

} // namespace
