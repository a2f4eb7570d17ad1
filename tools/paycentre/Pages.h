// Pages: the HTML the centre serves in the web view (pay page, card step, the end pages).
#pragma once

#include "tools/paycentre/OrderBook.h"

#include <string>

namespace paycentre {

/// Small, self-contained pages (no scripts, no outside resources). Every form posts the order number in a
/// hidden field; buttons are real <button> elements whose text the scenario runner's `web click` names.
class Pages {
public:
    /// The pay page: pack, amount, "Pay" and "Cancel".
    static std::string Pay(const Order& order);
    /// The card route's bank-like confirmation: amount, card ending, "Confirm" and "Cancel".
    static std::string Bank(const Order& order);
    /// The page the "return" address shows.
    static std::string Returned(const std::string& orderNo);
    /// The page the "cancel" address shows.
    static std::string Cancelled(const std::string& orderNo);
    /// A plain message page (unknown order and the like).
    static std::string Message(const std::string& title, const std::string& text);
    /// Escapes text for HTML.
    static std::string Escape(const std::string& text);
    /// Percent-encodes a query value (every byte outside A-Z a-z 0-9 - . _ ~).
    static std::string EncodeValue(const std::string& text);
};

} // namespace paycentre
