// CardPickerScreen: layout of the card expiry's date picker: two number wheels on a card over a dimmed background.
#pragma once

class TimePicker;

namespace engine {
class Transform;
}

namespace content {

/// Builds the picker (hidden) under `parent`: a background that closes it when tapped, the month and year
/// wheels with a highlighted centre row, and a "Done" button.
class CardPickerScreen {
public:
    static constexpr const char* PICKER = "CardTimePicker";
    static constexpr const char* BACKGROUND = "CardPickerBackground";
    static constexpr const char* CLOSE = "CardPickerDone";
    static constexpr const char* MONTH_WHEEL = "CardMonthWheel";
    static constexpr const char* YEAR_WHEEL = "CardYearWheel";
    /// Height of a wheel's view: three items, the middle one chosen.
    static constexpr float WHEEL_HEIGHT = 420.0f;

    /// Builds the picker; returns its TimePicker.
    static TimePicker* Build(engine::Transform* parent);
};

} // namespace content
