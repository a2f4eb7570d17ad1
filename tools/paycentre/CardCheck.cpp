// CardCheck: the form of the card members and the card's own checks.
#include "tools/paycentre/CardCheck.h"

#include <algorithm>
#include <cctype>

namespace paycentre {
namespace {

// Judges a card request in two steps, each returning a reason or nothing when all is well. Form
// must pass before Declined is called, because Declined converts year and month with std::stoi,
// which throws on text that is not a number. Both steps use the same test for length and digits,
// and the card number also has to pass the Luhn sum.
bool Digits(const std::string& s, size_t low, size_t high) {
    return s.size() >= low && s.size() <= high &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

} // namespace

bool CardCheck::Luhn(const std::string& digits) {
    int sum = 0;
    bool twice = false;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        int d = *it - '0';
        // Every second digit from the right is doubled, and taking 9 off a two-digit result adds
        // its digits: 7 becomes 14, then 5.
        if (twice && (d *= 2) > 9) d -= 9;
        sum += d;
        twice = !twice;
    }
    // An empty string would sum to 0 and pass, so it is refused explicitly.
    return !digits.empty() && sum % 10 == 0;
}

std::optional<std::string> CardCheck::Form(const Members& members) {
    if (RequestCheck::Value(members, "country") != "US") return "country is not \"US\"";
    if (RequestCheck::Value(members, "callback_url") != "http://127.0.0.1") return "callback_url is not \"http://127.0.0.1\"";
    const std::string month = RequestCheck::Value(members, "month");
    // Comparing as text is sound because both sides are exactly two digits by then: "00" and "13"
    // are refused.
    if (!Digits(month, 2, 2) || month < "01" || month > "12") return "month is not two digits 01 to 12";
    if (!Digits(RequestCheck::Value(members, "year"), 4, 4)) return "year is not four digits";
    return std::nullopt;
}

std::optional<std::string> CardCheck::Declined(const Members& members, int yearNow, int monthNow) {
    // Blanks and hyphens are how numbers are printed on cards; the digits are what counts.
    std::string number;
    for (char c : RequestCheck::Value(members, "card_number"))
        if (c != ' ' && c != '-') number += c;
    if (!Digits(number, 12, 19) || !Luhn(number)) return "card number not valid";
    if (!Digits(RequestCheck::Value(members, "cvc"), 3, 4)) return "security code not valid";
    const int year = std::stoi(RequestCheck::Value(members, "year"));
    const int month = std::stoi(RequestCheck::Value(members, "month"));
    // A card stays good through its expiry month: 05 of this year is expired only once monthNow is
    // 6.
    if (year < yearNow || (year == yearNow && month < monthNow)) return "card expired";
    return std::nullopt;
}

} // namespace paycentre
