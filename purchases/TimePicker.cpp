// TimePicker: filling the wheels and closing.
#include "purchases/TimePicker.h"

#include "engine/object/GameObject.h"

#include <ctime>

// Fills a month wheel and a year wheel, and hides the picker when either of its buttons is tapped.
// The choice stays in the wheels, so the close action can still read it through the getters.
int TimePicker::CurrentLocalYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, so 2025 is held as 125.
    return local.tm_year + 1900;
}

void TimePicker::Awake() {
    if (scroll_month) {
        scroll_month->Init(12, 1);
        scroll_month->SetLocation(0);
    }
    if (scroll_year) {
        // The extra one is the current year itself: 10 years ahead need 11 entries.
        scroll_year->Init(YEARS_AHEAD + 1, CurrentLocalYear());
        scroll_year->SetLocation(0);
    }
    for (const engine::Ref<engine::Button>& b : {btn_close, btn_bg}) {
        if (!b) continue;
        b->onClick().RemoveAllListeners();
        b->onClick().AddListener([this] { CloseAction(); });
    }
}

void TimePicker::CloseAction() {
    gameObject().SetActive(false);
    if (action_close) action_close();
}

int TimePicker::GetMonthNum() const { return scroll_month ? scroll_month->directNum : 1; }

int TimePicker::GetYearNum() const { return scroll_year ? scroll_year->directNum : CurrentLocalYear(); }
