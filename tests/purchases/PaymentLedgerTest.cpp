// The order list: an order credited once, with its mark and the balance in one transaction; a day's grace.
#include "purchases/PaymentLedger.h"

#include "core/Consts.h"
#include "tests/core/TempPrefs.h"

#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using engine::PlayerPrefs;
constexpr const char* kCoins = Kelvo::Trezmo::Consts::PREFS_CURRENT_COINS;
// Fixed time in seconds handed to the ledger, so ages and expiry do not depend on when the test
// runs.
constexpr int64_t kNow = 1767225600;

TEST(PaymentLedger, AnOrderIsCreditedOnceEvenAfterTheStoreIsReopened) {
    coretest::TempPrefs prefs;
    PlayerPrefs::SetInt(kCoins, 40);
    PaymentLedger::AddUnsettled("P1", 550, kNow);
    PaymentLedger::AddUnsettled("P1", 9999, kNow);  // written down once, with the coins it was made for
    // 40 + 550 = 590. Had the second AddUnsettled replaced the first, this would be 10039.
    EXPECT_EQ(PaymentLedger::Credit("P1"), 590);
    EXPECT_EQ(PaymentLedger::Credit("P1"), std::nullopt);
    // Closing and reopening the same file shows that the credit mark and the balance were stored,
    // not just held in memory.
    PlayerPrefs::Close();
    PlayerPrefs::Open(prefs.file());
    EXPECT_EQ(PlayerPrefs::GetInt(kCoins), 590);
    EXPECT_EQ(PaymentLedger::Credit("P1"), std::nullopt);
    EXPECT_TRUE(PaymentLedger::Unsettled().empty());
    // An order that was never written down gives the same empty result as a credited one, and the
    // balance stays at 590.
    EXPECT_EQ(PaymentLedger::Credit("unknown"), std::nullopt);
    EXPECT_EQ(PlayerPrefs::GetInt(kCoins), 590);
}

TEST(PaymentLedger, UnsettledOrdersSurviveAndDropOrExpire) {
    coretest::TempPrefs prefs;
    // Exactly GIVE_UP_SECONDS old at kNow, so the limit is inclusive: Expire(kNow) below must
    // return this order and leave P3, whose age is 0.
    PaymentLedger::AddUnsettled("old", 100, kNow - PaymentLedger::GIVE_UP_SECONDS);
    PaymentLedger::AddUnsettled("P2", 100, kNow - 10);
    PaymentLedger::AddUnsettled("P3", 1200, kNow);
    PaymentLedger::Drop("P2");
    PlayerPrefs::Close();
    PlayerPrefs::Open(prefs.file());
    const auto unsettled = PaymentLedger::Unsettled();
    ASSERT_EQ(unsettled.size(), 2u);
    EXPECT_EQ(unsettled[0].orderNo, "old");
    EXPECT_EQ(unsettled[1].orderNo, "P3");
    EXPECT_EQ(unsettled[1].coins, 1200);
    EXPECT_EQ(PaymentLedger::Expire(kNow), std::vector<std::string>{"old"});
    ASSERT_EQ(PaymentLedger::Unsettled().size(), 1u);
    // Expiring removes the order, so it can no longer be credited.
    EXPECT_EQ(PaymentLedger::Credit("old"), std::nullopt);
}

TEST(PaymentLedger, ADamagedListLeavesTheBalanceAlone) {
    coretest::TempPrefs prefs;
    PlayerPrefs::SetInt(kCoins, 12);
    // The JSON breaks off inside the order. It has to read as an empty list, so Credit finds no P1
    // and the 12 coins stay.
    PlayerPrefs::SetString(PaymentLedger::PREFS_KEY, "{\"P1\": {\"coins\": 5");
    EXPECT_TRUE(PaymentLedger::Unsettled().empty());
    EXPECT_EQ(PaymentLedger::Credit("P1"), std::nullopt);
    EXPECT_EQ(PlayerPrefs::GetInt(kCoins), 12);
}

TEST(PaymentLedger, CoinSumsSaturate) {
    const struct {
        int32_t a, b, sum;
    } cases[] = {{1, 2, 3}, {INT_MAX, 1, INT_MAX}, {INT_MAX - 5, 2600, INT_MAX}, {INT_MIN, -1, INT_MIN}, {-5, 10, 5}};
    for (const auto& c : cases) EXPECT_EQ(PaymentLedger::SaturatedAdd(c.a, c.b), c.sum);
    coretest::TempPrefs prefs;
    // Only 10 more coins fit. The order of 2600 is still credited, and the balance stops at
    // INT_MAX instead of wrapping round to a negative number.
    PlayerPrefs::SetInt(kCoins, INT_MAX - 10);
    PaymentLedger::AddUnsettled("P9", 2600, kNow);
    EXPECT_EQ(PaymentLedger::Credit("P9"), INT_MAX);
}

} // namespace
