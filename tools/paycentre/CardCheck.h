// CardCheck: what the centre makes of the card members of a card create request.
#pragma once

#include "tools/paycentre/RequestCheck.h"

#include <optional>
#include <string>

namespace paycentre {

/// Two steps, as a card acquirer takes them: the request's form (a client fault, HTTP 400) and then the card
/// itself (declined with status "0", as a bank declines). Reasons never quote a card member's value.
class CardCheck {
public:
    /// "country" is "US", "callback_url" "http://127.0.0.1", "month" two digits 01 to 12, "year" four digits.
    static std::optional<std::string> Form(const Members& members);
    /// The card number (blanks and hyphens aside) has 12 to 19 digits and passes the Luhn check, the security code has 3 or 4 digits,
    /// and the expiry is not before the given year and month.
    static std::optional<std::string> Declined(const Members& members, int yearNow, int monthNow);
    /// True when the digits pass the Luhn check.
    static bool Luhn(const std::string& digits);
};

} // namespace paycentre
