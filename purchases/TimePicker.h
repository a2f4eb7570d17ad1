// TimePicker: the card expiry's date picker: a month wheel, a year wheel, a close button and its background.
#pragma once

#include "purchases/CustomScroll.h"

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

#include <functional>

/// Sits on the picker's scene object. When created it fills the month wheel with 01 to 12 and the year wheel
/// with this year and the ten after it, at January of this year. The close button and a tap on the background
/// both close it, keeping what is under the wheels' centres, and then run `action_close`.
class TimePicker : public engine::Behaviour {
public:
    /// Years the year wheel offers after the current one.
    static constexpr int YEARS_AHEAD = 10;

    engine::Ref<CustomScroll> scroll_month;  ///< the month wheel
    engine::Ref<CustomScroll> scroll_year;   ///< the year wheel
    engine::Ref<engine::Button> btn_close;   ///< closes the picker
    engine::Ref<engine::Button> btn_bg;      ///< the background: closes the picker too
    std::function<void()> action_close;      ///< run after the picker closes

    void Awake() override;

    /// Sets the action run after the picker closes.
    void SetCloseAction(std::function<void()> action) { action_close = std::move(action); }
    /// Hides the picker, then runs `action_close`.
    void CloseAction();
    /// The month under the centre, 1 to 12.
    int GetMonthNum() const;
    /// The year under the centre.
    int GetYearNum() const;

    /// This year on the device's clock, in its local time.
    static int CurrentLocalYear();
};
