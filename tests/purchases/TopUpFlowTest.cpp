// Purchases end to end: the top-up screen against a local payment centre over real HTTPS, headless.
#include "tests/purchases/TopUpFixture.h"

#include "purchases/PaymentLedger.h"

#include "engine/base/Settings.h"
#include "engine/net/WebView.h"
#include "engine/prefs/PlayerPrefs.h"

#include <filesystem>
#include <set>

namespace topup_test {
namespace {

using TopUpFlow = TopUpFixture;

// Shown panels, in the state dump's words.
void ExpectPanels(const nlohmann::ordered_json& s, bool confirm, bool paying, bool waiting, bool failure) {
    // The object is const, so indexing cannot add a missing key: the state must already hold all
    // four fields. The dump is printed on failure to show the other panels too.
    EXPECT_EQ(s["confirm"], confirm) << s.dump();
    EXPECT_EQ(s["paying"], paying) << s.dump();
    EXPECT_EQ(s["waiting"], waiting) << s.dump();
    EXPECT_EQ(s["failure"], failure) << s.dump();
}

TEST_F(TopUpFlow, PaidOnThePageCreditsThePackOnce) {
    StartCentre();
    StartGame();
    // Stored before the screen opens, so a credit that replaced the balance instead of adding to
    // it would show.
    engine::PlayerPrefs::SetInt("prefs_current_coins", 40);
    OpenTopUp();
    ASSERT_TRUE(BuyUntilPageOpen(2));
    ExpectPanels(State(), true, true, false, false);
    // Noted while the purchase is open, so that the centre can be asked about this order at the
    // end.
    const std::string orderNo = Ctrl().payingOrderId;
    EXPECT_EQ(State()["unsettled"], 1);
    ASSERT_TRUE(OnPage("Pay"));
    // Waits for any change rather than for 590, so a wrong sum ends the wait at once and is
    // reported by the check below.
    ASSERT_TRUE(StepUntil([] { return Coins() != 40; }));
    // Time for a further poll or a late answer to arrive. 40 + 550 must still be 590, not 1140.
    host->StepSeconds(5);
    EXPECT_EQ(Coins(), 590);
    ExpectPanels(State(), false, false, false, false);
    EXPECT_EQ(State()["balanceText"], "590");
    EXPECT_EQ(State()["unsettled"], 0);
    EXPECT_EQ(centre->Order(orderNo)["state"], "paid");
    // The centre is charged in dollars: pack 2 costs 5 and brings 550 coins.
    EXPECT_EQ(centre->Order(orderNo)["amount"], 5);
}

TEST_F(TopUpFlow, CancelThenPendingTwiceSendsExactlyTwoQueries) {
    // The centre answers each status query with 1, which the game takes as not yet paid.
    StartCentre({"query status 1"});
    StartGame();
    OpenTopUp();
    ASSERT_TRUE(BuyUntilPageOpen(1));
    const std::string orderNo = Ctrl().payingOrderId;
    ASSERT_TRUE(OnPage("Cancel"));
    EXPECT_EQ(State()["waiting"], true);
    ASSERT_TRUE(StepUntil([this] { return !State()["waiting"].get<bool>(); }));
    // Six seconds more in which a third query would show up, if the game kept asking.
    host->StepSeconds(6);
    // Counted at the centre and in the game, so a query that was sent but got lost would be
    // noticed.
    EXPECT_EQ(QueriesOf(orderNo), 2);
    EXPECT_EQ(Ctrl().queriesSent(), 2);
    // The confirmation panel is left open and no failure is shown: a pending order is not an
    // error.
    ExpectPanels(State(), true, false, false, false);
    EXPECT_EQ(Coins(), 0);
    // Still written down: the next opening asks again.
    EXPECT_EQ(State()["unsettled"], 1);
}

TEST_F(TopUpFlow, PaidWhileThePageIsOpenClosesIt) {
    // The first query is answered as pending and later ones as paid.
    StartCentre({"query paid-after 1"});
    StartGame();
    OpenTopUp();
    ASSERT_TRUE(BuyUntilPageOpen(3));
    host->StepSeconds(2.5);  // first poll: pending, nothing changes
    ExpectPanels(State(), true, true, false, false);
    // Nothing is clicked on the page in this test; it is the polling that hears "paid" and closes
    // it.
    ASSERT_TRUE(StepUntil([this] { return Ctrl().currentWebView == nullptr; }, 5));
    EXPECT_EQ(engine::WebView::Current(), nullptr);
    EXPECT_EQ(Coins(), 1200);
    ExpectPanels(State(), false, false, false, false);
}

TEST_F(TopUpFlow, FiveAnswersWithoutAPageMeanFiveOrderIdsThenFailure) {
    StartCentre({"create step redirect"});
    StartGame();
    OpenTopUp();
    Click("TopUpPack4");
    Click("TopUpPayButton");
    ASSERT_TRUE(StepUntil([this] { return State()["failure"].get<bool>(); }));
    host->StepSeconds(3);
    EXPECT_EQ(Ctrl().createsSent(), 5);
    // The centre's own count has to agree with the game's.
    EXPECT_EQ(centre->Stats()["paypal"], 5);
    const auto& ids = Ctrl().appOrderIds();
    // A set drops duplicates, so a size of 5 means that no attempt reused an earlier order id.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 5u);
    ExpectPanels(State(), true, false, false, true);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(TopUpFlow, TheFifthAttemptMayStillGetItsPage) {
    // The fault is limited to four creates, so four answers lack a page and the fifth has one.
    StartCentre({"create step redirect x4"});
    StartGame();
    OpenTopUp();
    ASSERT_TRUE(BuyUntilPageOpen(1));
    EXPECT_EQ(Ctrl().createsSent(), 5);
    // The counter still stands at 1 when the fifth create succeeds, so the last attempt is not
    // mistaken for having run out.
    EXPECT_EQ(Ctrl().beforeRetryTime, 1);
    EXPECT_EQ(State()["failure"], false);
}

TEST_F(TopUpFlow, EveryBrokenCreateShowsTheFailurePanel) {
    const char* faults[] = {"create refuse", "create http500", "create not-json", "create hang", "create drop",
                            "create missing data.url", "create missing status"};
    // One centre serves the whole loop and only its faults are swapped, while each round gets a
    // new game with fresh preferences.
    StartCentre();
    for (const char* fault : faults) {
        SCOPED_TRACE(fault);
        ASSERT_TRUE(centre->SetFaults(fault));
        StartGame();
        // Keeps the hanging answer short, so that round also fails within the limit given to
        // StepUntil. It is set anew in each round, after StartGame.
        engine::Settings::Set("http.timeoutSeconds", 1.0);
        engine::PlayerPrefs::SetInt("prefs_current_coins", 7);
        OpenTopUp();
        Click("TopUpPack2");
        Click("TopUpPayButton");
        EXPECT_TRUE(StepUntil([this] { return State()["failure"].get<bool>(); }, 20));
        ExpectPanels(State(), true, false, false, true);
        EXPECT_EQ(Coins(), 7);
        // A create that failed leaves no order written down, so a later opening has nothing to ask
        // about.
        EXPECT_EQ(State()["unsettled"], 0);
        Click("TopUpFailClose");
        EXPECT_EQ(State()["failure"], false);
    }
}

TEST_F(TopUpFlow, EveryBrokenStatusAnswerKeepsTheOrderAndShowsTheFailurePanel) {
    // The last two answers have a status of the wrong kind, a text and a fraction. Both count as
    // broken: 3.5 must not be cut down to 3, which would mean paid.
    const char* faults[] = {"query refuse", "query http500", "query not-json", "query hang", "query drop",
                            "query missing data.status", "query status \"paid\"", "query status 3.5"};
    StartCentre();
    for (const char* fault : faults) {
        SCOPED_TRACE(fault);
        ASSERT_TRUE(centre->SetFaults(fault));
        StartGame();
        engine::Settings::Set("http.timeoutSeconds", 1.0);
        OpenTopUp();
        ASSERT_TRUE(BuyUntilPageOpen(1));
        // The faults affect queries only, so the order is created and paid normally and just the
        // answer about it is spoilt.
        ASSERT_TRUE(OnPage("Pay"));
        EXPECT_TRUE(StepUntil([this] { return State()["failure"].get<bool>(); }, 20));
        ExpectPanels(State(), true, false, false, true);
        EXPECT_EQ(Coins(), 0);
        // The order has been paid but the game could not learn of it. It stays written down, so
        // the coins can still be credited at a later opening.
        EXPECT_EQ(State()["unsettled"], 1);
    }
}

TEST_F(TopUpFlow, ARepeatedPaidAnswerCreditsOnce) {
    StartCentre({"query status 3"});
    StartGame();
    OpenTopUp();
    ASSERT_TRUE(BuyUntilPageOpen(2));
    ASSERT_TRUE(OnPage("Pay"));
    ASSERT_TRUE(StepUntil([] { return Coins() == 550; }));
    // The centre keeps saying "paid": a second query, the polling's and the next opening's all hear it.
    Ctrl().AfterPayRequest();
    // Starts the polling again by hand, although the order is already settled.
    Ctrl().StartDetectPay();
    host->StepSeconds(5);
    OpenTopUp();
    host->StepSeconds(2);
    // A second credit would make this 1100.
    EXPECT_EQ(Coins(), 550);
}

TEST_F(TopUpFlow, AnOrderPaidWhileTheGameWasKilledIsCreditedAtTheNextOpening) {
    StartCentre();
    // The preferences sit in the centre's data directory, because the centre outlives the three
    // games started here.
    const std::string prefs = (std::filesystem::path(centre->dataDir()) / "game-prefs.sqlite").string();
    StartGame(prefs);
    OpenTopUp();
    ASSERT_TRUE(BuyUntilPageOpen(4));
    const std::string orderNo = Ctrl().payingOrderId;
    // Paid on the page, and the game dies before any query is answered.
    ASSERT_TRUE(centre->SetOrderState(orderNo, "paid"));
    // Replacing the host while the page is still open stands for the kill. The same file is passed
    // on, so the unsettled order is found again.
    StartGame(prefs);
    // Starting the game credits nothing by itself; that waits until the top-up screen opens.
    EXPECT_EQ(Coins(), 0);
    OpenTopUp();
    ASSERT_TRUE(StepUntil([] { return Coins() != 0; }));
    EXPECT_EQ(Coins(), 2600);
    EXPECT_EQ(State()["balanceText"], "2600");
    // By the third start the order is settled, so this opening must neither add coins nor ask the
    // centre.
    StartGame(prefs);
    OpenTopUp();
    host->StepSeconds(3);
    EXPECT_EQ(Coins(), 2600);
    // The one query is that of the second start.
    EXPECT_EQ(QueriesOf(orderNo), 1);
}

TEST_F(TopUpFlow, ReopeningDropsFailedOrdersAndGivesUpAfterADay) {
    StartCentre();
    StartGame();
    OpenTopUp();
    ASSERT_TRUE(BuyUntilPageOpen(1));
    const std::string failed = Ctrl().payingOrderId;
    ASSERT_TRUE(centre->SetOrderState(failed, "failed"));
    // Written down at second 1000, far longer ago than the grace allows.
    PaymentLedger::AddUnsettled("P-too-old", 100, 1000);
    OpenTopUp();
    // Both orders have to go, each in its own way: one because the centre calls it failed, the
    // other because of its age.
    ASSERT_TRUE(StepUntil([] { return PaymentLedger::Unsettled().empty(); }));
    EXPECT_EQ(QueriesOf(failed), 1);
    EXPECT_EQ(Coins(), 0);
    // One query in all, so the old order was given up without asking the centre.
    EXPECT_EQ(centre->Stats()["query"], 1);
}

TEST_F(TopUpFlow, OrderNumbersWithReservedCharactersAreFollowed) {
    StartCentre({"create odd-order-no"});
    StartGame();
    OpenTopUp();
    ASSERT_TRUE(BuyUntilPageOpen(1));
    // Makes sure first that the fault took effect; with a plain order number the rest would prove
    // nothing.
    EXPECT_NE(Ctrl().payingOrderId.find_first_of(" +&=%"), std::string::npos) << Ctrl().payingOrderId;
    ASSERT_TRUE(OnPage("Pay"));
    // The coins arrive only if the centre recognises the number in the query, so it must have come
    // through the escaping unchanged.
    ASSERT_TRUE(StepUntil([] { return Coins() == 100; }));
    EXPECT_EQ(State()["failure"], false);
}

TEST_F(TopUpFlow, TheCloseButtonOverThePageStartsTheCheck) {
    StartCentre({"query status 1"});
    StartGame();
    OpenTopUp();
    // The close button over the page sits at (980, 1470) on a 1080 x 1920 screen. Before any page its place
    // answers nothing.
    host->Tap(980.0f, 1470.0f);
    EXPECT_EQ(Ctrl().queriesSent(), 0);
    ASSERT_TRUE(BuyUntilPageOpen(1));
    // The same spot as before, now with a page open: this tap closes the page and sends the first
    // query, with no wait in between.
    host->Tap(980.0f, 1470.0f);
    EXPECT_EQ(Ctrl().currentWebView, nullptr);
    EXPECT_EQ(State()["paying"], false);
    EXPECT_EQ(Ctrl().queriesSent(), 1);
}

} // namespace
} // namespace topup_test
