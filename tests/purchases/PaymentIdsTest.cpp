// The client's own values: timestamp rounding, nonce shape, both order ids and TimeNormal.
#include "purchases/PaymentIds.h"

#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

// A half goes to the even neighbour, so 1767225600.5 falls to 1767225600 while 1767225601.5 rises
// to 1767225602. Times outside the 32-bit range stop at its ends instead of wrapping: 3.0e9 gives
// 2147483647. The lowest value is written as a subtraction because 2147483648 does not fit a
// 32-bit int.
TEST(PaymentIds, TimestampTakesTheNearestSecondAndHalvesToEven) {
    const struct {
        double seconds;
        int32_t expected;
    } cases[] = {
        {1767225600.0, 1767225600}, {1767225600.4999, 1767225600}, {1767225600.5, 1767225600},
        {1767225601.5, 1767225602}, {1767225601.5001, 1767225602}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2},
        {3.0e9, 2147483647}, {-3.0e9, -2147483647 - 1},
    };
    for (const auto& c : cases) EXPECT_EQ(PaymentIds::TimeStampOf(c.seconds), c.expected) << c.seconds;
}

TEST(PaymentIds, NonceHasSevenToNineteenDigitsOrLowerCaseLetters) {
    const std::regex shape("[0-9a-z]{7,19}");
    std::set<size_t> lengths;
    std::set<char> characters;
    // With this many draws, missing a length or a character by chance is practically impossible if
    // the draws are even.
    for (int i = 0; i < 5000; ++i) {
        const std::string nonce = PaymentIds::Nonce();
        ASSERT_TRUE(std::regex_match(nonce, shape)) << nonce;
        lengths.insert(nonce.size());
        characters.insert(nonce.begin(), nonce.end());
    }
    // Every length and every character of the alphabet turns up: the draws cover the whole range.
    EXPECT_EQ(lengths.size(), 13u);
    EXPECT_EQ(characters.size(), 36u);
}

TEST(PaymentIds, NoncesDoNotFollowTheGamesSeed) {
    // A repeatable run seeds the game's generator the same way every time; nonces must differ all the same.
    engine::Random::Seed(1);
    const std::string first = PaymentIds::Nonce();
    engine::Random::Seed(1);
    EXPECT_NE(PaymentIds::Nonce(), first);
}

TEST(PaymentIds, PayPageOrderIdIsMillisecondsPlusTheDraw) {
    // The sum is rounded to a whole number with halves to even: 123.5 at the end becomes 124, but
    // 122.5 becomes 122. The last row adds the largest draw: 1767225600123 + 2147483646 =
    // 1769373083769.
    const struct {
        double millis;
        int32_t draw;
        const char* expected;
    } cases[] = {
        {1767225600123.0, 0, "1767225600123"},
        {1767225600123.5, 0, "1767225600124"},
        {1767225600122.5, 0, "1767225600122"},
        {1767225600123.0, 2147483646, "1769373083769"},
    };
    for (const auto& c : cases) EXPECT_EQ(PaymentIds::OrderIdOf(c.millis, c.draw), c.expected);
    for (int i = 0; i < 1000; ++i) {
        const int32_t draw = PaymentIds::OrderIdDraw();
        ASSERT_GE(draw, 0);
        ASSERT_LT(draw, 2147483647);
    }
}

TEST(PaymentIds, CardOrderIdHasFourFieldsWithSevenRandomDigits) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so month 0 has to print as 01 and month
    // 11, further down, as 12.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 5;
    t.tm_hour = 23;
    t.tm_min = 4;
    t.tm_sec = 9;
    EXPECT_EQ(PaymentIds::OrderIdCreditOf(t, 1000000, 0), "20260105-230409-1000000-0");
    t.tm_mon = 11;
    t.tm_mday = 31;
    t.tm_hour = 0;
    EXPECT_EQ(PaymentIds::OrderIdCreditOf(t, 9999998, 1767225000), "20261231-000409-9999998-1767225000");
    // The draw must have exactly seven digits without padding; a value below 1000000 would shorten
    // the third field and fail here.
    const std::regex shape("[0-9]{8}-[0-9]{6}-[0-9]{7}-0");
    for (int i = 0; i < 500; ++i)
        ASSERT_TRUE(std::regex_match(PaymentIds::OrderIdCreditOf(t, PaymentIds::OrderIdCreditDraw(), 0), shape));
}

TEST(PaymentIds, TimeNormalPadsSingleDigits) {
    const struct {
        int in;
        const char* out;
    } cases[] = {{0, "00"}, {9, "09"}, {10, "10"}, {23, "23"}, {2026, "2026"}};
    // Padding adds a zero below 10 and never cuts: 9 becomes 09, while 2026 keeps its four digits.
    for (const auto& c : cases) EXPECT_EQ(PaymentIds::TimeNormal(c.in), c.out);
}

} // namespace
