// The top-up screen without a centre: packs, the confirmation panel, the local id and the support mail.
#include "tests/purchases/TopUpFixture.h"

#include "content/StepSpinner.h"
#include "core/PrefKeys.h"
#include "purchases/PaymentIds.h"
#include "purchases/PaymentLedger.h"
#include "purchases/StatusAnswer.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/object/Objects.h"
#include "engine/prefs/PlayerPrefs.h"

#include <climits>

namespace topup_test {
namespace {

using TopUpScreen = TopUpFixture;

TEST_F(TopUpScreen, EachPackFillsTheConfirmationPanelAndTheLastChoiceWins) {
    StartGame();
    engine::PlayerPrefs::SetInt("prefs_current_coins", 35);
    OpenTopUp();
    EXPECT_EQ(State()["confirm"], false);
    EXPECT_EQ(State()["balanceText"], "35");
    const struct {
        int pack;
        const char* price;
        int coins;
        const char* after;
    } cases[] = {{1, "$1", 100, "135"}, {2, "$5", 550, "585"}, {3, "$10", 1200, "1235"}, {4, "$20", 2600, "2635"}};
    std::vector<int> told;
    // The callback is handed the price in dollars, not the number of the pack, hence 1, 5, 10, 20
    // below.
    Ctrl().packChosen = [&told](int dollars) { told.push_back(dollars); };
    // The panel is not closed between choices, so each pack has to overwrite the texts of the one
    // before. With 35 coins, pack 3 shows 35 + 1200 = 1235.
    for (const auto& c : cases) {
        Click("TopUpPack" + std::to_string(c.pack));
        EXPECT_EQ(State()["confirm"], true);
        EXPECT_EQ(State()["depositText"], c.price);
        EXPECT_EQ(Ctrl().shouldAddCoinNum, c.coins);
        EXPECT_EQ(State()["finalCoinText"], c.after);
    }
    EXPECT_EQ(told, (std::vector<int>{1, 5, 10, 20}));
    // The balance after is the one when the pack was chosen; it is not refreshed while the panel stays open.
    engine::PlayerPrefs::SetInt("prefs_current_coins", 1000);
    host->Step(5);
    // Still 35 + 2600, although the stored balance is 1000 by now.
    EXPECT_EQ(State()["finalCoinText"], "2635");
    Click("TopUpConfirmClose");
    EXPECT_EQ(State()["confirm"], false);
}

TEST_F(TopUpScreen, TheBalanceAfterBuyingSaturates) {
    StartGame();
    // Adding 2600 would overflow a 32-bit number, so the text has to stop at INT_MAX.
    engine::PlayerPrefs::SetInt("prefs_current_coins", INT_MAX - 1);
    OpenTopUp();
    Click("TopUpPack4");
    EXPECT_EQ(State()["finalCoinText"], std::to_string(INT_MAX));
}

TEST_F(TopUpScreen, TheLocalIdIsWrittenOnceWhenAbsent) {
    StartGame();
    OpenTopUp();
    const int first = engine::PlayerPrefs::GetInt(PrefKeys::PLAYER_LOCAL_ID, 0);
    EXPECT_GT(first, 1700000000);
    // Plants a value below the bound checked above, so an id written afresh by the second opening
    // would be noticed.
    engine::PlayerPrefs::SetInt(PrefKeys::PLAYER_LOCAL_ID, 12345);
    OpenTopUp();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::PLAYER_LOCAL_ID, 0), 12345);
}

TEST_F(TopUpScreen, ContactOpensTheSupportMailWithDeviceAndVersion) {
    // The space in the device name becomes %20 and the line breaks of the body %0D%0A. The version
    // goes into both the subject and the body.
    EXPECT_EQ(PaymentCtrl::ContactMailUrl("support@kelvo.example", "pc 7", "1.0.0"),
              "mailto:support@kelvo.example?subject=Hello%20Dovrik1.0.0&body=%0D%0ADevice:pc%207%0D%0ASystem:1.0.0%0D%0A");
    StartGame();
    OpenTopUp();
    Click("TopUpContactButton");
    // An ASSERT, because calling back() on an empty list is undefined.
    ASSERT_FALSE(engine::Application::openedUrls().empty());
    const std::string url = engine::Application::openedUrls().back();
    // Expected from the same function with this machine's own name and version, so the test does
    // not depend on where it runs.
    EXPECT_EQ(url, PaymentCtrl::ContactMailUrl("support@kelvo.example", engine::Application::deviceName(),
                                               engine::Application::version()));
    EXPECT_TRUE(engine::Log::Contains(url));
}

TEST_F(TopUpScreen, TheAppSecretNeverReachesTheLogOrTheStore) {
    StartGame();
    OpenTopUp();
    Click("TopUpPack1");
    Click("TopUpPayButton");  // no centre: the exchange fails
    ASSERT_TRUE(StepUntil([this] { return State()["failure"].get<bool>(); }, 20));
    const std::string secret = "sZ70d7ChS94QJiF1VIGnxREJ7OPcCQLQ";
    for (const auto& line : engine::Log::Captured()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    // Searches the complete contents of the preferences, not just the payment keys.
    EXPECT_EQ(host->prefs().dump().find(secret), std::string::npos);
    // Shows that the failed exchange did write to the log, so the search above looked at more than
    // an idle run.
    EXPECT_TRUE(engine::Log::Contains("web err "));
}

TEST_F(TopUpScreen, LateAnswersAboutAnEarlierOrderSettleItWithoutTouchingThePanels) {
    StartGame();
    OpenTopUp();
    Click("TopUpPack2");
    const auto now = static_cast<int64_t>(PaymentIds::SystemSeconds());
    // Two unsettled orders besides the purchase under way: A will turn out paid, C failed.
    PaymentLedger::AddUnsettled("A", 100, now);
    PaymentLedger::AddUnsettled("C", 5, now);
    // With B as the current order, the answers about A and C below count as late ones.
    Ctrl().payingOrderId = "B";
    const StatusAnswer paid = StatusAnswer::Read(R"({"status":"1","data":{"status":3}})");
    Ctrl().AfterPaySuccess("A", paid);
    // The same answer again finds A already credited and must add nothing.
    Ctrl().AfterPaySuccess("A", paid);
    // Status 2 removes C from the list without giving its 5 coins.
    Ctrl().AfterPaySuccess("C", StatusAnswer::Read(R"({"status":"1","data":{"status":2}})"));
    host->Step(1);
    // 105 would mean that C was credited too, and 200 that A was credited twice.
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(State()["balanceText"], "100");
    // The panel opened for pack 2 is still there, and no failure is shown, even though one of the
    // orders failed.
    EXPECT_EQ(State()["confirm"], true);
    EXPECT_EQ(State()["failure"], false);
    EXPECT_TRUE(PaymentLedger::Unsettled().empty());
    // The purchase under way still hears its own answers.
    Ctrl().AfterPaySuccess("B", StatusAnswer::Read(R"({"status":"0"})"));
    // This answer carries no data and concerns B itself, so the failure panel does open.
    host->Step(1);
    EXPECT_EQ(State()["failure"], true);
}

TEST_F(TopUpScreen, TheWaitingRingTurnsOneDotAtATime) {
    StartGame();
    OpenTopUp();
    engine::GameObject* ring = engine::CreateGameObject("ring");
    ring->AddComponent<content::StepSpinner>();
    // A step every 5 frames of 1/60 s; the counts sit mid-step, so whether the first frame counts does not matter.
    const struct {
        int frames;
        float degrees;
    } cases[] = {{2, 0.0f}, {8, -30.0f}, {23, -120.0f}, {63, 0.0f}, {68, -30.0f}};
    // The frame counts in the table are totals from the start, so each round steps only the
    // difference: 2, 6, 15, 40 and 5.
    int stepped = 0;
    for (const auto& c : cases) {
        host->Step(c.frames - stepped);
        stepped = c.frames;
        // After 23 frames four steps are done, 4 x -30 = -120. After 63 there are twelve, a full
        // turn that reads as 0, and after 68 the thirteenth gives -30 again.
        EXPECT_NEAR(ring->transform().localRotation(), c.degrees, 0.01f) << c.frames;
    }
}

} // namespace
} // namespace topup_test
