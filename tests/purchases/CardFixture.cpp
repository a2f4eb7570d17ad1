// CardFixture: gestures on the card form and the picker.
#include "tests/purchases/CardFixture.h"

#include "content/CardFormScreen.h"
#include "content/CardPickerScreen.h"

#include "engine/base/Log.h"
#include "engine/host/Focusables.h"
#include "engine/host/StateProviders.h"
#include "engine/input/InputInjector.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace topup_test {

void CardFixture::OpenCardForm(int pack) {
    Click("TopUpPack" + std::to_string(pack));
    Click(content::CardFormScreen::OPEN_BUTTON);
    host->Step(2);
}

// A failed focus records a fatal failure and returns from this helper alone, so the text is not
// typed into whichever field had the focus before. The frame between focusing and typing lets the
// focus take effect first.
void CardFixture::Type(const std::string& name, const std::string& text) {
    ASSERT_TRUE(engine::Focusables::Focus(name)) << name;
    host->Step();
    engine::InputInjector::Text(text);
    host->Step();
}

void CardFixture::TypeCard(const TypedCard& card) {
    // The table points at the caller's strings instead of copying them, so it is good only while
    // the card lives, which covers this call.
    const std::pair<const char*, const std::string*> fields[] = {
        {content::CardFormScreen::FIRST_NAME, &card.firstName}, {content::CardFormScreen::LAST_NAME, &card.lastName},
        {content::CardFormScreen::NUMBER, &card.number},        {content::CardFormScreen::CVC, &card.cvc},
        {content::CardFormScreen::EMAIL, &card.email}};
    // Skipping an empty member leaves its field as it stands; that is how a test sends an empty
    // name. TypeCard({}) types the defaults of TypedCard, not nothing.
    for (const auto& [name, text] : fields)
        if (!text->empty()) Type(name, *text);
}

CustomScroll& CardFixture::Wheel(const std::string& name) const {
    engine::GameObject* go = host->Find(name);
    EXPECT_NE(go, nullptr) << name;
    return *go->GetComponent<CustomScroll>();
}

void CardFixture::TurnWheel(const std::string& name, int items) {
    CustomScroll& wheel = Wheel(name);
    const auto& view = static_cast<const engine::RectTransform&>(wheel.transform());
    const engine::Rect r = view.worldRect();
    // Drags are given in screen pixels but items are measured in canvas units. A wheel drawn at
    // half its canvas height gives 0.5, so one item is then a drag of half ITEM_HEIGHT in pixels.
    const float unit = r.height / content::CardPickerScreen::WHEEL_HEIGHT;  // screen pixels per canvas unit
    // One item at a time, so every drag stays inside the wheel.
    const int step = items > 0 ? 1 : -1;
    // The step carries the sign of the count, so the loop meets it exactly: -2 runs for 0 and -1,
    // then stops. With 0 items the wheel is not touched.
    for (int done = 0; done != items; done += step) {
        const glm::vec2 from = r.center();
        const glm::vec2 to = from + glm::vec2(0.0f, static_cast<float>(step) * CustomScroll::ITEM_HEIGHT * unit);
        engine::InputInjector::TouchDown(from);
        host->Step();
        // Starts at 1 because the touch is already down at the start point; the twentieth move
        // lands exactly on the end point.
        for (int i = 1; i <= 20; ++i) {
            engine::InputInjector::TouchMove(from + (to - from) * (static_cast<float>(i) / 20.0f));
            host->Step();
        }
        host->Step(30);  // held still: the speed the wheel reads falls to nothing before the release
        engine::InputInjector::TouchUp(to);
        host->Step();
        // The snap has to end before the next touch, so that each drag starts from a centred item.
        StepUntil([&wheel] { return wheel.movingType == 0; }, 3);
    }
}

void CardFixture::PickExpiry(int monthItems, int yearItems, const std::string& closeWith) {
    Click(content::CardFormScreen::EXPIRY_BUTTON);
    host->Step(2);
    TurnWheel(content::CardPickerScreen::MONTH_WHEEL, monthItems);
    TurnWheel(content::CardPickerScreen::YEAR_WHEEL, yearItems);
    Click(closeWith);
    host->Step(2);
}

bool CardFixture::PayUntilPageOpen() {
    Click(content::CardFormScreen::PAY);
    return StepUntil([this] { return Ctrl().currentWebView != nullptr; });
}

// The lookup with a default needs an object to look in, so the state starts as one. If nothing
// filled in "card", the result is an empty object, and a test's comparison fails on a null instead
// of throwing.
nlohmann::ordered_json CardFixture::CardState() const {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    engine::StateProviders::Fill(state);
    return state.value("card", nlohmann::ordered_json::object());
}

PaymentCtrlCredit& CardFixture::Credit() const {
    return *Ctrl().gameObject().GetComponent<PaymentCtrlCredit>();
}

namespace {

// Digits count only as a number of their own, so a security code is not found inside an order number.
bool Holds(const std::string& haystack, const std::string& text) {
    const bool digits = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    // The search goes on one character after each rejected hit. For 7391 in "17391 7391" the first
    // hit has a digit before it and is passed over; the second stands alone and counts.
    for (size_t at = haystack.find(text); at != std::string::npos; at = haystack.find(text, at + 1)) {
        if (!digits) return true;
        const bool before = at > 0 && std::isdigit(static_cast<unsigned char>(haystack[at - 1]));
        const size_t end = at + text.size();
        const bool after = end < haystack.size() && std::isdigit(static_cast<unsigned char>(haystack[end]));
        if (!before && !after) return true;
    }
    return false;
}

} // namespace

bool CardFixture::Leaked(const std::string& text) const {
    std::string log;
    // The line break keeps the end of one log line from joining the start of the next, which could
    // make up a false match or hide a number behind a neighbouring digit.
    for (const auto& line : engine::Log::Captured()) log += line.text + "\n";
    if (Holds(log, text)) return true;
    if (Holds(host->prefs().dump(), text)) return true;
    // The store's own bytes, its write-ahead log included.
    for (const std::string& path : {prefsFile, prefsFile + "-wal"}) {
        // With write-ahead logging SQLite may hold recent writes in the second file only, so both
        // are read. A file that does not exist holds nothing and is passed over.
        if (path.empty() || !std::filesystem::exists(path)) continue;
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        if (Holds(bytes.str(), text)) return true;
    }
    return false;
}

} // namespace topup_test
