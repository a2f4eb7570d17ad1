// StatusAnswer: what an order status answer means.
#pragma once

#include <cstdint>
#include <string>

/// The meaning of a status answer's body.
struct StatusAnswer {
    enum class Kind {
        Paid,      ///< "data" "status" 3
        Pending,   ///< "data" "status" 1 or less: not settled yet
        Failed,    ///< "data" "status" 2 or above 3
        Refused,   ///< "status" is not "1"
        Malformed, ///< not a JSON object, or no integer "data" "status"
    };
    Kind kind = Kind::Malformed;
    /// The order state read, for Paid, Pending and Failed.
    int64_t orderState = 0;

    /// Reads a response body; never throws.
    static StatusAnswer Read(const std::string& body);
    /// The state's meaning: 3 paid, up to 1 pending, anything else failed.
    static Kind KindOfState(int64_t state);
};
