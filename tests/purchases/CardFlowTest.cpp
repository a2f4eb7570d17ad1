// The card route end to end: the form typed into, the expiry picked on the wheels, the card create request
// over real HTTPS to a local centre, its web step, the follow-up, and what is left behind afterwards.
#include "tests/purchases/CardFixture.h"

#include "content/CardFormScreen.h"
#include "content/CardPickerScreen.h"
#include "purchases/AmbrelCreditCard.h"
#include "purchases/PaymentLedger.h"
#include "purchases/TimePicker.h"

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/net/WebView.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"

#include <filesystem>

namespace topup_test {
namespace {

using CardFlow = CardFixture;
using content::CardFormScreen;
using content::CardPickerScreen;

// The marker tells a member that was left out from one sent as an empty string. Reading as a
// string throws for a number, so the tests also hold the request to sending its values as text.
std::string Member(const nlohmann::ordered_json& request, const char* name) {
    return request.contains(name) ? request[name].get<std::string>() : "(absent)";
}

TEST_F(CardFlow, TheTenDollarPackPaidByCardCreditsPackEntryTwoOnceAndLeavesNoCardDetailBehind) {
    StartCentre();
    // The file gets a fixed place because two things need it later: the second StartGame, which
    // must find the same preferences, and Leaked, which reads its bytes.
    prefsFile = (std::filesystem::path(centre->dataDir()) / "game-prefs.sqlite").string();
    StartGame(prefsFile);
    // Starting from 40 shows that the purchase adds to the balance: 40 + 1200 = 1240. Setting the
    // balance to 1200 would fail.
    engine::PlayerPrefs::SetInt("prefs_current_coins", 40);
    OpenTopUp();
    OpenCardForm(3);
    EXPECT_EQ(CardState()["form"], true);
    const TypedCard card;
    TypeCard(card);
    const int y0 = TimePicker::CurrentLocalYear();
    // The wheels start at 01 and at this year, so 11 items lead to 12, and in 2026, for example, 4
    // items lead to 2030.
    PickExpiry(11, 2030 - y0, CardPickerScreen::CLOSE);
    // The form shows the year cut to its last digits, 2030 as 30, while the request checked below
    // carries all four.
    EXPECT_EQ(CardState()["expiry"], "12/30");
    ASSERT_TRUE(PayUntilPageOpen());
    // The request has to be looked at while the web step is open: once the order is paid it is
    // cleared, as the null check further down shows.
    const nlohmann::ordered_json& sent = Credit().lastRequest();
    EXPECT_EQ(Member(sent, "amount"), "10");
    EXPECT_EQ(Member(sent, "month"), "12");
    EXPECT_EQ(Member(sent, "year"), "2030");
    EXPECT_EQ(Member(sent, "card_number"), card.number);
    EXPECT_EQ(Member(sent, "cvc"), card.cvc);
    EXPECT_EQ(Member(sent, "first_name"), card.firstName);
    EXPECT_EQ(Member(sent, "last_name"), card.lastName);
    EXPECT_EQ(Member(sent, "email"), card.email);
    const std::string orderNo = Credit().payingOrderId;
    EXPECT_EQ(centre->Order(orderNo)["route"], "credit_card");
    // The order is already on record before the page is answered, which is what lets a later
    // opening ask about it.
    EXPECT_EQ(State()["unsettled"], 1);
    ASSERT_TRUE(OnPage("Confirm"));
    ASSERT_TRUE(StepUntil([] { return Coins() != 40; }));
    // The wait above ends at the first change of the balance; these extra seconds give a second,
    // wrong credit time to show.
    host->StepSeconds(6);
    EXPECT_EQ(Coins(), 40 + 1200);
    EXPECT_EQ(State()["balanceText"], "1240");
    EXPECT_EQ(State()["unsettled"], 0);
    EXPECT_EQ(State()["confirm"], false);
    EXPECT_EQ(CardState()["form"], false);
    EXPECT_EQ(CardState()["filled"], 0) << "the typed details are gone once paid";
    EXPECT_EQ(CardState()["expiry"], "");
    EXPECT_TRUE(Credit().lastRequest().is_null());
    // Opening the top-up again asks about nothing and credits nothing more.
    StartGame(prefsFile);
    OpenTopUp();
    host->StepSeconds(2);
    EXPECT_EQ(Coins(), 1240);
    // The expiry contains a slash, so it is searched for as plain text, as the names are. The card
    // number and the security code count only where no other digit touches them.
    for (const std::string& detail : {card.number, card.cvc, card.firstName, card.lastName, card.email,
                                      std::string("12/30")}) {
        SCOPED_TRACE(detail);
        EXPECT_FALSE(Leaked(detail));
    }
}

TEST_F(CardFlow, TheWheelsOfferTwelveMonthsAndThisYearWithTheTenAfterIt) {
    StartGame();
    OpenTopUp();
    OpenCardForm(1);
    Click(CardFormScreen::EXPIRY_BUTTON);
    const int y0 = TimePicker::CurrentLocalYear();
    const std::pair<const char*, std::vector<std::string>> wheels[] = {
        {CardPickerScreen::MONTH_WHEEL, {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}},
        {CardPickerScreen::YEAR_WHEEL, [y0] {
             std::vector<std::string> years;
             // Both ends are included, which makes eleven years: 2026 to 2036 when this year is
             // 2026.
             for (int y = y0; y <= y0 + 10; ++y) years.push_back(std::to_string(y));
             return years;
         }()}};
    for (const auto& [name, items] : wheels) {
        SCOPED_TRACE(name);
        CustomScroll& wheel = Wheel(name);
        // This has to stop the test on a mismatch, because the loop below indexes textArray by the
        // expected count.
        ASSERT_EQ(wheel.textArray.size(), items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(wheel.textArray[i]->text(), items[i]);
            EXPECT_EQ(wheel.textArray[i]->gameObject().name, "tmp_" + std::to_string(i));
            // Just the centred item is opaque, and a freshly opened wheel centres item 0; the
            // others are drawn at half strength.
            EXPECT_FLOAT_EQ(wheel.textArray[i]->color().a, i == 0 ? 1.0f : 0.5f) << i;
        }
        // Fillers around the items.
        EXPECT_EQ(wheel.content()->childCount(), static_cast<int>(items.size()) + 2);
        EXPECT_EQ(wheel.directIndex, 0);
    }
}

TEST_F(CardFlow, TheBackgroundKeepsTheCentredItemAsTheCloseButtonDoes) {
    StartGame();
    OpenTopUp();
    OpenCardForm(1);
    struct Case {
        int month, year;
        const char* closeWith;
        std::string expiry;
    };
    const int y0 = TimePicker::CurrentLocalYear();
    // The cases run in order on one open form, and the wheels reopen where the last case left
    // them. The month goes 01, 05, 05, 03 and the year this year, +1, +1, +3, so reordering the
    // rows breaks the expected texts. The remainder shortens the year as the form does: 2027 %
    // 1000 = 27.
    const Case cases[] = {
        {4, 1, CardPickerScreen::CLOSE, "05/" + std::to_string((y0 + 1) % 1000)},
        {0, 0, CardPickerScreen::BACKGROUND, "05/" + std::to_string((y0 + 1) % 1000)},  // nothing turned: kept
        {-2, 2, CardPickerScreen::BACKGROUND, "03/" + std::to_string((y0 + 3) % 1000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closeWith + std::string(" ") + c.expiry);
        PickExpiry(c.month, c.year, c.closeWith);
        EXPECT_EQ(CardState()["picker"], false);
        EXPECT_EQ(CardState()["expiry"], c.expiry);
        // The shared card object keeps the year in full, so it is shortened here before it is
        // compared with the form's text.
        EXPECT_EQ(AmbrelCreditCard::instance->month + "/" + std::to_string(std::stoi(AmbrelCreditCard::instance->year) % 1000),
                  c.expiry);
    }
}

TEST_F(CardFlow, AFastReleaseCoastsUntilBelowFiftyThenSnapsWithAnOvershoot) {
    StartGame();
    OpenTopUp();
    OpenCardForm(1);
    Click(CardFormScreen::EXPIRY_BUTTON);
    host->Step(2);
    CustomScroll& wheel = Wheel(CardPickerScreen::MONTH_WHEEL);
    const auto& view = static_cast<const engine::RectTransform&>(wheel.transform());
    const glm::vec2 from = view.worldRect().center();
    // Unlike TurnWheel, this covers almost half the wheel in a few moves and lets go without
    // holding still, so the wheel still has speed at the release.
    host->Drag(from, from + glm::vec2(0.0f, view.worldRect().height * 0.45f), 4);
    ASSERT_EQ(wheel.movingType, 1) << "released";
    ASSERT_GT(std::abs(wheel.velocity().y), 50.0f);
    int coasting = 0;
    float speed = 0.0f;
    // movingType is 1 while the wheel coasts, 2 while it snaps and 0 at rest. The frame limit ends
    // the loop if the wheel never slows down.
    while (wheel.movingType == 1 && coasting < 600) {
        // The speed is read before the frame that acts on it. If the wheel still coasts after that
        // frame, the speed must have been at least 50; the last value read is the one that ended
        // the coasting, so it is checked after the loop to be below 50.
        speed = std::abs(wheel.velocity().y);
        host->Step();
        ++coasting;
        if (wheel.movingType == 1) {
            EXPECT_GE(speed, 50.0f) << "it coasts on only while fast";
        }
    }
    EXPECT_LT(speed, 50.0f) << "it snaps once slower than 50";
    EXPECT_GT(coasting, 5) << "a fast release coasts for a while";
    ASSERT_EQ(wheel.movingType, 2) << "then snaps";
    // The snap has already chosen its item, so its resting place is known: the item's index times
    // the item height.
    const float target = static_cast<float>(wheel.directIndex) * CustomScroll::ITEM_HEIGHT;
    const float start = wheel.content()->anchoredPosition().y;
    float farthest = 0.0f;
    // The counter runs on from the coasting loop, so 1200 limits the frames of both phases
    // together.
    while (wheel.movingType == 2 && coasting < 1200) {
        host->Step();
        ++coasting;
        // The sign makes a position beyond the target positive from either side. With a target of
        // 420, a start at 400 and a position of 423 give 3, and so do a start at 440 and a
        // position of 417. Before the target is reached the value is negative and leaves farthest
        // at 0.
        const float past = (wheel.content()->anchoredPosition().y - target) * (target >= start ? 1.0f : -1.0f);
        farthest = std::max(farthest, past);
    }
    EXPECT_EQ(wheel.movingType, 0);
    EXPECT_FLOAT_EQ(wheel.content()->anchoredPosition().y, target);
    EXPECT_GT(farthest, 0.5f) << "the snap passes the item slightly before settling";
    // Passing by half an item or more would bring the next item closer to the centre than the
    // chosen one.
    EXPECT_LT(farthest, CustomScroll::ITEM_HEIGHT * 0.5f);
}

TEST_F(CardFlow, EmptyNamesAndEmailAreSentAsEmptyStringsAndADeclinedCardFails) {
    StartCentre();
    StartGame();
    OpenTopUp();
    OpenCardForm(2);
    TypedCard declined;
    // TypeCard skips these three, so their fields are never touched and the request has to supply
    // the empty strings itself.
    declined.firstName = declined.lastName = declined.email = "";
    // With every second digit doubled, the default number sums to 80; ending in 1 it sums to 79,
    // which is not a multiple of ten.
    declined.number = "4242424242424241";  // fails the Luhn check
    TypeCard(declined);
    Click(CardFormScreen::PAY);
    ASSERT_TRUE(StepUntil([this] { return State()["failure"].get<bool>(); }));
    const nlohmann::ordered_json& sent = Credit().lastRequest();
    for (const char* name : {"first_name", "last_name", "email"}) EXPECT_EQ(Member(sent, name), "") << name;
    EXPECT_EQ(Member(sent, "month"), "01") << "never picked: the scene's starting month";
    EXPECT_EQ(Member(sent, "year"), std::to_string(TimePicker::CurrentLocalYear()));
    EXPECT_EQ(State()["waiting"], false);
    EXPECT_EQ(CardState()["form"], true) << "a refusal leaves the form open";
    EXPECT_EQ(Credit().createsSent(), 1) << "a refusal is not retried";
    EXPECT_EQ(State()["unsettled"], 0);
    Click(content::CardFormScreen::CLOSE);
    EXPECT_EQ(CardState()["filled"], 0) << "closing the form empties it";
    EXPECT_FALSE(host->LogContains(declined.number));
}

TEST_F(CardFlow, PendingWhileTheWebStepIsOpenOnlyWritesWaitForMoreTime) {
    // Status 1 is read as pending, so the order stays undecided however often the centre is asked.
    StartCentre({"query status 1"});
    StartGame();
    OpenTopUp();
    OpenCardForm(1);
    TypeCard({});
    PickExpiry(0, 1, CardPickerScreen::CLOSE);  // January next year: never expired
    ASSERT_TRUE(PayUntilPageOpen());
    // Emptying the log here makes sure the line found below was written while the page was open,
    // not during the steps before it.
    engine::Log::ClearCaptured();
    host->StepSeconds(2.6);
    EXPECT_TRUE(host->LogContains("wait for more time"));
    EXPECT_EQ(State()["paying"], true);
    EXPECT_EQ(State()["failure"], false);
    EXPECT_EQ(State()["waiting"], false);
    EXPECT_NE(Ctrl().currentWebView, nullptr);
}

TEST_F(CardFlow, AFailedAnswerClosesTheWebStepAndShowsTheFailure) {
    StartCentre({"query status 2"});
    StartGame();
    OpenTopUp();
    OpenCardForm(1);
    TypeCard({});
    PickExpiry(0, 1, CardPickerScreen::CLOSE);  // January next year: never expired
    ASSERT_TRUE(PayUntilPageOpen());
    // Nothing is pressed on the page: the answer to a status query alone has to close it.
    ASSERT_TRUE(StepUntil([this] { return Ctrl().currentWebView == nullptr; }, 4));
    EXPECT_TRUE(host->LogContains("pay fail !!"));
    EXPECT_EQ(State()["failure"], true);
    EXPECT_EQ(State()["paying"], false);
    EXPECT_EQ(engine::WebView::Current(), nullptr);
    // A definite failure settles the order just as a payment does, so no later opening asks about
    // it.
    EXPECT_EQ(State()["unsettled"], 0);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(CardFlow, AFailedStatusExchangeOnlyHidesTheWaitingIndicator) {
    StartCentre({"query http500"});
    StartGame();
    OpenTopUp();
    OpenCardForm(1);
    TypeCard({});
    PickExpiry(0, 1, CardPickerScreen::CLOSE);  // January next year: never expired
    ASSERT_TRUE(PayUntilPageOpen());
    ASSERT_TRUE(OnPage("Confirm"));
    // The query fails after the page was confirmed, so the centre holds the order as paid while
    // the game has not heard of it.
    ASSERT_TRUE(StepUntil([this] { return !State()["waiting"].get<bool>(); }));
    EXPECT_TRUE(host->LogContains("web err "));
    EXPECT_EQ(State()["failure"], false);
    EXPECT_EQ(State()["unsettled"], 1) << "kept, to be asked about again";
    // The next opening asks again and credits the paid order once.
    ASSERT_TRUE(centre->SetFaults(""));
    // Opening the top-up is what asks about a kept order, and with the fault lifted the answer is
    // now paid: 100 coins for pack 1.
    OpenTopUp();
    ASSERT_TRUE(StepUntil([] { return Coins() == 100; }));
    host->StepSeconds(2);
    // By now the order is settled, so this further opening must leave the balance at 100.
    OpenTopUp();
    host->StepSeconds(2);
    EXPECT_EQ(Coins(), 100);
}

TEST_F(CardFlow, EveryBrokenCardCreateEndsInTheFailurePanel) {
    const char* faults[] = {"credit_card refuse", "credit_card http500", "credit_card not-json", "credit_card hang",
                            "credit_card drop", "credit_card missing data.url", "credit_card step redirect"};
    // One centre serves all rounds; each round replaces its fault and starts a new game.
    StartCentre();
    for (const char* fault : faults) {
        SCOPED_TRACE(fault);
        ASSERT_TRUE(centre->SetFaults(fault));
        StartGame();
        // The short limit lets the hanging answer fail after a second, well inside the wait below.
        engine::Settings::Set("http.timeoutSeconds", 1.0);
        OpenTopUp();
        OpenCardForm(2);
        TypeCard({});
    PickExpiry(0, 1, CardPickerScreen::CLOSE);  // January next year: never expired
        Click(CardFormScreen::PAY);
        EXPECT_TRUE(StepUntil([this] { return State()["failure"].get<bool>(); }, 20));
        EXPECT_EQ(State()["waiting"], false);
        EXPECT_EQ(State()["paying"], false);
        EXPECT_EQ(State()["unsettled"], 0);
        EXPECT_EQ(Coins(), 0);
        // A well-formed answer whose step is not "webview" offers no page and is asked for again,
        // up to five creates in all. Refusals, failed exchanges and unreadable answers end after
        // the first. Just the redirect fault has "step" in its text, which picks the 5.
        EXPECT_EQ(Credit().createsSent(), std::string(fault).find("step") != std::string::npos ? 5 : 1);
    }
}

TEST_F(CardFlow, ACardSettledWithoutABankPageEndsAsTheCentreSays) {
    const std::pair<const char*, int> cases[] = {{"credit_card settle paid", 550}, {"credit_card settle failed", 0}};
    StartCentre();
    // Both rounds expect an exact balance, the second one 0 after the first earned 550 for pack 2,
    // so each relies on StartGame beginning without coins.
    for (const auto& [fault, coins] : cases) {
        SCOPED_TRACE(fault);
        ASSERT_TRUE(centre->SetFaults(fault));
        StartGame();
        OpenTopUp();
        OpenCardForm(2);
        TypeCard({});
    PickExpiry(0, 1, CardPickerScreen::CLOSE);  // January next year: never expired
        Click(CardFormScreen::PAY);
        // A fixed time suits both rounds, since they end in different states, and it also leaves
        // room for a second credit to show.
        host->StepSeconds(5);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(State()["failure"], coins == 0);
        EXPECT_EQ(State()["unsettled"], 0);
        EXPECT_EQ(Ctrl().currentWebView, nullptr);
    }
}

TEST_F(CardFlow, AnOrderNumberWithQueryCharactersIsFollowedAndCreditedOnce) {
    StartCentre({"credit_card odd-order-no"});
    StartGame();
    OpenTopUp();
    OpenCardForm(1);
    TypeCard({});
    PickExpiry(0, 1, CardPickerScreen::CLOSE);
    ASSERT_TRUE(PayUntilPageOpen());
    const std::string orderNo = Credit().payingOrderId;
    // Guards the test itself: with a plain order number the rest would pass without trying the
    // escaping.
    ASSERT_NE(orderNo.find_first_of(" +&=%"), std::string::npos) << orderNo;
    ASSERT_TRUE(OnPage("Confirm"));
    ASSERT_TRUE(StepUntil([] { return Coins() == 100; }));
    host->StepSeconds(5);
    EXPECT_EQ(Coins(), 100);
    // Sent unescaped, a plus would be read as a space and an ampersand would cut the number short,
    // so the centre would count the query under another number.
    EXPECT_EQ(QueriesOf(orderNo), 1) << "the centre read the number back as it gave it";
}

// After the bank's page: answers the client cannot use show the failure panel; exchanges that fail only hide the
// waiting indicator. Either way nothing is credited and the order stays written down.
TEST_F(CardFlow, BrokenStatusAnswersKeepTheOrderForTheNextOpening) {
    // The flag says whether the failure panel is expected. The text "paid" counts as unreadable
    // because the status must be a whole number, while a hanging or dropped connection gives no
    // answer to read at all.
    const std::pair<const char*, bool> faults[] = {
        {"query refuse", true},        {"query not-json", true}, {"query missing data.status", true},
        {"query status \"paid\"", true}, {"query hang", false},    {"query drop", false}};
    StartCentre();
    for (const auto& [fault, failurePanel] : faults) {
        SCOPED_TRACE(fault);
        ASSERT_TRUE(centre->SetFaults(fault));
        StartGame();
        engine::Settings::Set("http.timeoutSeconds", 1.0);
        OpenTopUp();
        OpenCardForm(1);
        TypeCard({});
        PickExpiry(0, 1, CardPickerScreen::CLOSE);
        ASSERT_TRUE(PayUntilPageOpen());
        ASSERT_TRUE(OnPage("Confirm"));
        EXPECT_TRUE(StepUntil([this] { return !State()["waiting"].get<bool>(); }, 20));
        host->StepSeconds(1);
        EXPECT_EQ(State()["failure"], failurePanel);
        // The two outcomes exclude each other: the network error line is logged exactly in the
        // rounds that show no panel.
        EXPECT_EQ(host->LogContains("web err "), !failurePanel);
        EXPECT_EQ(Coins(), 0);
        // Still 1 in every round and not growing, so each new game starts with an empty record of
        // orders.
        EXPECT_EQ(State()["unsettled"], 1);
    }
}

} // namespace
} // namespace topup_test
