// Dict: lookups, insertion order and removal, for small dictionaries searched in place and large indexed ones.
#include "core/Dict.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int> Keys(const Kelvo::Dict<int, std::string>& dict) {
    std::vector<int> keys;
    for (const auto& [key, value] : dict) keys.push_back(key);
    return keys;
}

class DictSizes : public ::testing::TestWithParam<int> {};

TEST_P(DictSizes, FindsAddsAndRemovesKeepingTheOrderKeysCameIn) {
    const int size = GetParam();
    Kelvo::Dict<int, std::string> dict;
    std::vector<int> order;
    for (int i = 0; i < size; ++i) {
        const int key = (i * 7) % size - size / 2;  // not sorted, so insertion order differs from key order
        ASSERT_TRUE(dict.Add(key, std::to_string(key)));
        order.push_back(key);
    }
    EXPECT_FALSE(dict.Add(order[1], "again"));
    EXPECT_EQ(Keys(dict), order);
    for (int key : order) ASSERT_EQ(*dict.Find(key), std::to_string(key));
    EXPECT_EQ(dict.Find(size * 10), nullptr);

    // Removing from the middle keeps the others findable, at their place in the order.
    ASSERT_TRUE(dict.Remove(order[size / 2]));
    EXPECT_FALSE(dict.Remove(order[size / 2]));
    order.erase(order.begin() + size / 2);
    EXPECT_EQ(Keys(dict), order);
    for (int key : order) ASSERT_EQ(*dict.Find(key), std::to_string(key));

    dict[size * 10] = "new";
    EXPECT_EQ(Keys(dict).back(), size * 10);
    EXPECT_EQ(dict.Count(), size);
    dict.Clear();
    EXPECT_FALSE(dict.ContainsKey(order[0]));
    dict[order[0]] = "back";
    EXPECT_EQ(*dict.Find(order[0]), "back");
    EXPECT_EQ(dict.Count(), 1);
}

// Below and above the size from which keys are indexed.
INSTANTIATE_TEST_SUITE_P(Dict, DictSizes, ::testing::Values(5, 15, 16, 17, 200));

} // namespace
