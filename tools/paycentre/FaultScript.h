// FaultScript: the faults a test asks the centre to play, one line each ("query drop x2").
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace paycentre {

/// Which requests a fault line applies to.
enum class Route { Paypal, CreditCard, Create, Query, Any };

/// One fault line: ROUTE FAULT [ARGUMENT] [xN].
struct Fault {
    Route route = Route::Any;
    std::string kind;      ///< refuse, step, http500, not-json, missing, hang, slow, drop, status, paid-after, odd-order-no
    std::string argument;  ///< the step, member, milliseconds, status literal or query count
    int usesLeft = -1;     ///< -1: every matching request
};

/// The script, safe to use from the server's threads. Faults are taken by the requests they match; the rules
/// `paid-after` and `odd-order-no` are read, never used up.
class FaultScript {
public:
    /// Reads a script (lines, "#" comments); false with `error` naming the bad line.
    bool Parse(const std::string& text, std::string& error);
    /// Adds one line; false with `error` when it is bad.
    bool Add(const std::string& line, std::string& error);
    /// Replaces the whole script; false (keeping the old one) when the text is bad.
    bool Replace(const std::string& text, std::string& error);
    /// The first fault with uses left whose route covers `route` (Paypal or CreditCard or Query); one use is spent.
    std::optional<Fault> Take(Route route);
    /// The argument of the first rule of that kind covering `route`, if any.
    std::optional<std::string> Rule(const std::string& kind, Route route);
    /// Number of lines.
    std::size_t size();

private:
    static std::optional<Fault> ParseLine(const std::string& line, std::string& error);
    std::mutex m_mutex;
    std::vector<Fault> m_faults;
};

} // namespace paycentre
