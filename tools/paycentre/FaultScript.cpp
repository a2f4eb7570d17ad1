// FaultScript: reading fault lines and handing them to the requests they match.
#include "tools/paycentre/FaultScript.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace paycentre {
namespace {

// Turns lines of text into faults and hands them out to requests by route. ParseLine checks a line
// fully before it is stored, so later readers can convert a number or status argument without
// testing it again. Add, Parse and Replace fill the list; Take and Rule search it from the front,
// so the order of the lines decides which one wins. A create line matches both payment routes, and
// an any line matches every route. The mutex guards the list alone: parsing runs outside it.
bool Covers(Route line, Route request) {
    if (line == Route::Any || line == request) return true;
    return line == Route::Create && (request == Route::Paypal || request == Route::CreditCard);
}

bool IsRule(const std::string& kind) { return kind == "paid-after" || kind == "odd-order-no"; }

bool WholeNumber(const std::string& s) {
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

} // namespace

std::optional<Fault> FaultScript::ParseLine(const std::string& line, std::string& error) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    Fault f;
    // The xN suffix is stripped first, so the word counts below see only route, fault and
    // argument. In "query drop x2" two words remain and usesLeft becomes 2. An argument of that
    // shape, as in "query missing x2", is read as the suffix too, and the line then fails for want
    // of an argument.
    if (!words.empty() && words.back().size() > 1 && words.back()[0] == 'x' && WholeNumber(words.back().substr(1))) {
        f.usesLeft = std::stoi(words.back().substr(1));
        words.pop_back();
    }
    if (words.size() < 2) {
        error = "a fault line is ROUTE FAULT [ARGUMENT] [xN]";
        return std::nullopt;
    }
    const std::string& r = words[0];
    if (r == "paypal") f.route = Route::Paypal;
    else if (r == "credit_card") f.route = Route::CreditCard;
    else if (r == "create") f.route = Route::Create;
    else if (r == "query") f.route = Route::Query;
    else if (r == "any") f.route = Route::Any;
    else {
        error = "unknown route \"" + r + "\" (paypal, credit_card, create, query, any)";
        return std::nullopt;
    }
    f.kind = words[1];
    const bool takesArgument = f.kind == "step" || f.kind == "missing" || f.kind == "slow" || f.kind == "status" ||
                               f.kind == "paid-after";
    const bool bare = f.kind == "refuse" || f.kind == "http500" || f.kind == "not-json" || f.kind == "hang" ||
                      f.kind == "drop" || f.kind == "odd-order-no";
    if (!takesArgument && !bare) {
        error = "unknown fault \"" + f.kind + "\"";
        return std::nullopt;
    }
    // The second test is for bare faults with four or more words, where the first compares false
    // with false.
    if (takesArgument != (words.size() == 3) || words.size() > 3) {
        error = "fault \"" + f.kind + (takesArgument ? "\" takes one argument" : "\" takes no argument");
        return std::nullopt;
    }
    if (takesArgument) f.argument = words[2];
    if ((f.kind == "slow" || f.kind == "paid-after") && !WholeNumber(f.argument)) {
        error = "fault \"" + f.kind + "\" needs a whole number";
        return std::nullopt;
    }
    if (f.kind == "status" && nlohmann::json::parse(f.argument, nullptr, false).is_discarded()) {
        error = "fault \"status\" needs a JSON literal (3, \"3\", -1)";
        return std::nullopt;
    }
    return f;
}

bool FaultScript::Add(const std::string& line, std::string& error) {
    const auto f = ParseLine(line, error);
    if (!f) return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.push_back(*f);
    return true;
}

// Lines ahead of a bad one are already in the list when this returns false; Replace avoids that by
// parsing into a fresh object.
bool FaultScript::Parse(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        if (!Add(line, error)) {
            error = "fault line " + std::to_string(number) + ": " + error;
            return false;
        }
    }
    return true;
}

bool FaultScript::Replace(const std::string& text, std::string& error) {
    FaultScript fresh;
    if (!fresh.Parse(text, error)) return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults = std::move(fresh.m_faults);
    return true;
}

std::optional<Fault> FaultScript::Take(Route route) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Fault& f : m_faults) {
        // A spent entry stays in the list at 0 and is stepped over. With "query drop x2" above
        // "query slow 500", two queries are dropped and later ones are slowed.
        if (IsRule(f.kind) || f.usesLeft == 0 || !Covers(f.route, route)) continue;
        if (f.usesLeft > 0) --f.usesLeft;
        return f;
    }
    return std::nullopt;
}

std::optional<std::string> FaultScript::Rule(const std::string& kind, Route route) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Fault& f : m_faults)
        if (f.kind == kind && Covers(f.route, route)) return f.argument;
    return std::nullopt;
}

std::size_t FaultScript::size() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_faults.size();
}

} // namespace paycentre
