// CardFixture: the top-up's card form against a local centre: typing the card, turning the wheels, paying.
#pragma once

#include "tests/purchases/TopUpFixture.h"

#include "purchases/CustomScroll.h"
#include "purchases/PaymentCtrlCredit.h"

#include <string>

namespace topup_test {

/// The card the tests type; the centre takes it (its number passes the Luhn check).
struct TypedCard {
    std::string firstName = "Ann";
    std::string lastName = "Lee";
    std::string number = "4242424242424242";
    std::string cvc = "7391";
    std::string email = "ann.lee@example.com";
};

class CardFixture : public TopUpFixture {
protected:
    /// Chooses pack 1 to 4 and opens the card form from its confirmation panel.
    void OpenCardForm(int pack);
    /// Focuses the field named `name` as a tap would and types `text` into it.
    void Type(const std::string& name, const std::string& text);
    /// Types every field of `card` that is not empty.
    void TypeCard(const TypedCard& card);
    /// The wheel named `name`.
    CustomScroll& Wheel(const std::string& name) const;
    /// Drags a wheel by `items` items (positive: to later numbers) slowly, holding before the release, so
    /// it snaps to the item then under its centre; then runs until it rests.
    void TurnWheel(const std::string& name, int items);
    /// Opens the picker, turns the wheels from where they are, closes it with the button named `closeWith`.
    void PickExpiry(int monthItems, int yearItems, const std::string& closeWith);
    /// Presses the form's pay button and runs until the web step is open.
    bool PayUntilPageOpen();
    /// The "card" fields of `dump state`.
    nlohmann::ordered_json CardState() const;
    /// The card route's controller.
    PaymentCtrlCredit& Credit() const;
    /// True when the log, the preferences or the preference file's bytes hold `text` (digits only as a number
    /// of their own).
    bool Leaked(const std::string& text) const;

    std::string prefsFile;
};

} // namespace topup_test
