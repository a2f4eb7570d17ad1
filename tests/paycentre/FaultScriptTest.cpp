// FaultScript: reading fault lines, and which request each one meets.
#include "tools/paycentre/FaultScript.h"

#include <gtest/gtest.h>

namespace {

using paycentre::FaultScript;
using paycentre::Route;

TEST(FaultScriptTest, RefusesBadLinesWithTheirNumber) {
    for (const char* bad : {"create", "nowhere refuse", "create explode", "create step", "create refuse now",
                            "query slow soon", "query status {", "query paid-after -1"}) {
        FaultScript s;
        std::string error;
        EXPECT_FALSE(s.Parse(std::string("# first\n\n") + bad, error)) << bad;
        EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    }
}

TEST(FaultScriptTest, FaultsAreTakenInOrderUntilTheirUsesRunOut) {
    FaultScript s;
    std::string error;
    ASSERT_TRUE(s.Parse("create step redirect x2\npaypal refuse x1\nquery drop\nquery paid-after 2", error)) << error;
    // A "create" line meets both payment routes and they share its count: one Paypal and one card
    // request use up the two redirects, the next Paypal request falls through to "refuse x1", and
    // the one after finds nothing.
    EXPECT_EQ(s.Take(Route::Paypal)->argument, "redirect");
    EXPECT_EQ(s.Take(Route::CreditCard)->kind, "step");
    EXPECT_EQ(s.Take(Route::Paypal)->kind, "refuse");
    EXPECT_FALSE(s.Take(Route::Paypal).has_value());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.Take(Route::Query)->kind, "drop") << "no count: every request";
    // The paid-after line is read through Rule and not handed out by Take, so the five drops above
    // neither meet it nor use it up.
    EXPECT_EQ(s.Rule("paid-after", Route::Query), "2");
    EXPECT_FALSE(s.Rule("paid-after", Route::Paypal).has_value());
}

TEST(FaultScriptTest, AnyCoversEveryRouteAndReplaceKeepsTheOldScriptOnError) {
    FaultScript s;
    std::string error;
    ASSERT_TRUE(s.Parse("any http500 x3", error));
    // The count belongs to the line and not to each route, so one request on each of three routes
    // exhausts "x3".
    EXPECT_TRUE(s.Take(Route::Paypal));
    EXPECT_TRUE(s.Take(Route::CreditCard));
    EXPECT_TRUE(s.Take(Route::Query));
    EXPECT_FALSE(s.Take(Route::Query));
    ASSERT_TRUE(s.Replace("query hang", error));
    EXPECT_FALSE(s.Replace("query hang\nbad", error));
    EXPECT_EQ(s.Take(Route::Query)->kind, "hang");
}

} // namespace
