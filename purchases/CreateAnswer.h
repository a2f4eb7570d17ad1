// CreateAnswer: what a create answer (either route) means.
#pragma once

#include <string>

/// The meaning of a create answer's body.
struct CreateAnswer {
    enum class Kind {
        WebView,   ///< accepted with step "webview", an order number and a pay-page address
        NoPage,    ///< accepted, but no pay page for this attempt (any other step): try again with a new id
        Refused,   ///< "status" is not "1"
        Malformed, ///< not a JSON object, or accepted without the members it needs
    };
    Kind kind = Kind::Malformed;
    /// The centre's order number ("data" "order_no"), for WebView.
    std::string orderNo;
    /// The pay page ("data" "url"), for WebView.
    std::string url;

    /// Reads a response body; never throws.
    static CreateAnswer Read(const std::string& body);
};
