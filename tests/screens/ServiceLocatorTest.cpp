// The service locator: one instance, registration with and without overwrite, lookups and the listing.
#include "ScreenStage.h"

#include "screens/ServiceLocator.h"

#include <gtest/gtest.h>

namespace {

using ScreenMgr::ServiceLocator;

// Checks that the locator files services by type, refuses a duplicate unless overwriting is
// allowed, throws on a failed lookup and can list what it holds. The locator is static state
// shared by the whole test program, so the fixture clears it on both sides of each test. What gets
// registered are addresses of locals in the test bodies, or a manager that lives inside a stage.
struct Audio {};
struct Missing {};

class ServiceLocatorTest : public ::testing::Test {
protected:
    // The exact counts below (1 service, 2 in the listing) hold only from an empty registry.
    void SetUp() override { ServiceLocator::Clear(); }
    // The body's Audio objects are already destroyed here, so their addresses must not stay
    // registered.
    void TearDown() override { ServiceLocator::Clear(); }
};

TEST_F(ServiceLocatorTest, ASecondRegistrationWithoutOverwriteThrowsAndKeepsTheFirst) {
    Audio first, second;
    ServiceLocator::Register<Audio>(&first);
    try {
        ServiceLocator::Register<Audio>(&second, false);
        // Reached only when nothing was thrown; it records a failure without stopping, so the
        // checks after the catch still run.
        ADD_FAILURE() << "no exception";
    } catch (const ScreenMgr::ServiceAlreadyRegisteredException& e) {
        EXPECT_STREQ(e.what(), "A service of that name (Audio)  has already been registered!");
    }
    EXPECT_EQ(ServiceLocator::Get<Audio>(), &first);
    // Overwriting replaces the entry under Audio instead of adding one, so the count stays 1.
    ServiceLocator::Register<Audio>(&second, true);
    EXPECT_EQ(ServiceLocator::Get<Audio>(), &second);
    EXPECT_EQ(ServiceLocator::Count(), 1);
}

TEST_F(ServiceLocatorTest, LookingUpWhatIsNotThereThrowsWithTheTypeAndAHint) {
    Audio audio;
    ServiceLocator::Register<Audio>(&audio);
    ServiceLocator::Unregister<Audio>();
    // The unary plus turns each lambda into a plain function pointer; two lambdas have different
    // types and could not share the list otherwise.
    for (auto lookup : {+[] { ServiceLocator::Get<Audio>(); }, +[] { ServiceLocator::Get<Missing>(); }}) {
        try {
            lookup();
            ADD_FAILURE() << "no exception";
        } catch (const ScreenMgr::ServiceNotFoundException& e) {
            const std::string text = e.what();
            EXPECT_TRUE(text.starts_with("Service (Audio) not found.\n") ||
                        text.starts_with("Service (Missing) not found.\n"))
                << text;
            // For Missing the newline is at index 28, so the text must exceed 48 characters: at
            // least 20 of hint.
            EXPECT_GT(text.size(), text.find('\n') + 20); // the hint line follows
        }
    }
}

TEST_F(ServiceLocatorTest, ThereCanBeOnlyOneInstance) {
    ServiceLocator::Count(); // the instance exists from here on
    try {
        ServiceLocator another;
        ADD_FAILURE() << "no exception";
    } catch (const ScreenMgr::CannotHaveTwoInstancesException& e) {
        EXPECT_STREQ(e.what(), "There can be only one instance of a the Services class. It is a singleton...");
    }
    Audio audio;
    ServiceLocator::Register<Audio>(&audio);
    EXPECT_EQ(ServiceLocator::Get<Audio>(), &audio); // the first instance still serves
}

TEST_F(ServiceLocatorTest, TheManagerRegistersItselfAndTheListingNamesEveryService) {
    Audio audio;
    ServiceLocator::Register<Audio>(&audio);
    {
        // The inner block ends the stage before the last lookup, while Audio is still registered.
        screens_test::ScreenStage stage({{"Menu"}}, "Menu");
        EXPECT_EQ(ServiceLocator::DebugText(), "Debug Services List:\n"
                                               "* Audio = (anonymous namespace).Audio\n"
                                               "* ScreenManager = Screens (ScreenMgr.ScreenManager)\n"
                                               "Total: 2 services registered.");
    }
    // The manager went with its world: it reads as not registered.
    EXPECT_THROW(ServiceLocator::Get<ScreenMgr::ScreenManager>(), ScreenMgr::ServiceNotFoundException);
}

} // namespace
