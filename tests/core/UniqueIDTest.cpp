// Per-type id counters: 1, 2, 3 for each type on its own.
#include "core/UniqueID.h"

#include <gtest/gtest.h>

namespace coretest {

struct Screens;
struct Popups;

TEST(UniqueIDTest, CountsFromOnePerTypeIndependently) {
    EXPECT_EQ(ScreenMgr::UniqueID<Screens>::NextUID(), 1);
    EXPECT_EQ(ScreenMgr::UniqueID<Screens>::NextUID(), 2);
    EXPECT_EQ(ScreenMgr::UniqueID<Popups>::NextUID(), 1);
    EXPECT_EQ(ScreenMgr::UniqueID<Screens>::NextUID(), 3);
    EXPECT_EQ(ScreenMgr::UniqueID<Popups>::NextUID(), 2);
}

} // namespace coretest
