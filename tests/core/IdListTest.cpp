// The stored list of ids: lenient reading that skips what does not parse, compact writing.
#include "core/IdList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace coretest {

using Kelvo::Trezmo::IdList;

// Checks parsing against a table of texts, then that formatted ids read back unchanged.
struct ParseCase {
    std::string text;
    std::vector<int32_t> ids;
};

class IdListParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(IdListParseTest, KeepsThePiecesThatAreIntegers) { EXPECT_EQ(IdList::Parse(GetParam().text), GetParam().ids); }

// Blanks around a number are dropped, but "- 1" with a blank inside is not a number. Values past
// int32 are skipped, not clamped: 2147483648 leaves no entry, while 2147483647 stays. Duplicates
// and order are kept.
INSTANTIATE_TEST_SUITE_P(
    Texts, IdListParseTest,
    ::testing::Values(ParseCase{"0,3,x,5", {0, 3, 5}}, ParseCase{"0", {0}}, ParseCase{"", {}},
                      ParseCase{",,0,,1,", {0, 1}}, ParseCase{" 7 ,+2,-3,\t4\n", {7, 2, -3, 4}},
                      ParseCase{"1,1,2", {1, 1, 2}}, ParseCase{"3.5,4x,0x1,4", {4}},
                      ParseCase{"2147483647,2147483648,-2147483648,-2147483649", {2147483647, -2147483648}},
                      ParseCase{"+,-,+-1,- 1", {}}));

// An empty list becomes an empty text, which parses to no ids.
TEST(IdListTest, WritesSingleCommasAndReadsItsOwnTextBack) {
    const std::vector<int32_t> ids{0, 3, 1, -4};
    EXPECT_EQ(IdList::Format(ids), "0,3,1,-4");
    EXPECT_EQ(IdList::Parse(IdList::Format(ids)), ids);
    EXPECT_EQ(IdList::Format({}), "");
}

} // namespace coretest
