// Pages: HTML of the pay page, the bank step and the end pages.
#include "tools/paycentre/Pages.h"

namespace paycentre {
namespace {

// Builds complete HTML documents as strings. Page supplies the frame and the styles, Form a button
// that posts the order number, and the public methods join them. Page escapes the title itself but
// takes the body as ready HTML, so its callers must escape the text they put there. The pay and
// bank pages post to different confirm addresses but share the one for giving up.
std::string Page(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + Pages::Escape(title) +
           "</title><meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><style>"
           "body{font-family:sans-serif;background:#1f2430;color:#f4f4f4;text-align:center;padding:2em}"
           ".card{background:#2c3344;border-radius:16px;padding:1.5em;max-width:26em;margin:auto}"
           "button{font-size:1.2em;font-weight:bold;border:0;border-radius:12px;padding:.6em 2em;margin:.4em;min-width:9em}"
           ".ok{background:#3cc7a5;color:#10231e}.no{background:#5a6378;color:#fff}"
           "</style></head><body><div class=\"card\">" + body + "</div></body></html>\n";
}

// Only the order number is escaped here; action, button and cls go in as they stand and must be
// fixed text.
std::string Form(const std::string& action, const std::string& orderNo, const std::string& button, const char* cls) {
    return "<form method=\"post\" action=\"" + action + "\"><input type=\"hidden\" name=\"order_no\" value=\"" +
           Pages::Escape(orderNo) + "\"><button type=\"submit\" class=\"" + cls + "\">" + button + "</button></form>";
}

std::string Dollars(int amount) { return "$" + std::to_string(amount) + ".00 USD"; }

} // namespace

std::string Pages::Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Each input character is looked at once, so the & of a new entity is not escaped again.
        // Running Escape twice over the same text would do that.
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Pages::EncodeValue(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, since a negative char would give a negative index into hex. UTF-8 text is encoded
    // byte by byte.
    for (unsigned char c : text) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (keep) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high half comes first: '+' is 0x2B and becomes %2B, a space becomes %20.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string Pages::Pay(const Order& o) {
    return Page("Trezmo coin top-up",
                "<h1>Coin top-up</h1><p>Pack: $" + std::to_string(o.amount) + " coin pack</p><p>Amount: " +
                    Dollars(o.amount) + "</p><p>Order " + Escape(o.orderNo) + "</p>" +
                    Form("/pay/confirm", o.orderNo, "Pay", "ok") + Form("/pay/abandon", o.orderNo, "Cancel", "no"));
}

std::string Pages::Bank(const Order& o) {
    return Page("Card payment confirmation",
                "<h1>Confirm your card payment</h1><p>Amount: " + Dollars(o.amount) + "</p><p>Card ending " +
                    Escape(o.cardLast4) + "</p><p>Order " + Escape(o.orderNo) + "</p>" +
                    Form("/bank/confirm", o.orderNo, "Confirm", "ok") + Form("/pay/abandon", o.orderNo, "Cancel", "no"));
}

std::string Pages::Returned(const std::string& orderNo) {
    return Page("Payment complete", "<h1>Payment complete</h1><p>Order " + Escape(orderNo) +
                                        " is paid. You can go back to the game.</p>");
}

std::string Pages::Cancelled(const std::string& orderNo) {
    return Page("Payment cancelled", "<h1>Payment cancelled</h1><p>Order " + Escape(orderNo) + " was not paid.</p>");
}

std::string Pages::Message(const std::string& title, const std::string& text) {
    // The title goes to Page unescaped because Page escapes it; doing it here as well would show
    // entities in the window title.
    return Page(title, "<h1>" + Escape(title) + "</h1><p>" + Escape(text) + "</p>");
}

} // namespace paycentre
