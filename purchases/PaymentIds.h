// PaymentIds: the values the client makes up: timestamp, nonce and the two forms of order id.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

/// Pure helpers over a given time and given random draws, so each value can be checked exactly; the draws of
/// the top-up come from a generator of their own, seeded by the device, never from the game's seedable one.
class PaymentIds {
public:
    /// Seconds since 1970-01-01 UTC to a signed 32-bit integer: the nearest integer, an exact half to the
    /// even neighbour; times beyond the 32-bit range stay at its ends.
    static int32_t TimeStampOf(double unixSeconds);
    /// Nearest integer the same way, for 64-bit values (order ids count milliseconds).
    static int64_t NearestEven(double value);
    /// A fresh nonce: 7 to 19 characters, each one of 0-9 and a-z.
    static std::string Nonce();
    /// Pay-page order id: milliseconds since 1970 (nearest, halves to even) plus `draw` (0 to 2147483646),
    /// in decimal.
    static std::string OrderIdOf(double unixMilliseconds, int32_t draw);
    /// A fresh draw for OrderIdOf.
    static int32_t OrderIdDraw();
    /// Card order id yyyyMMdd-HHmmss-rrrrrrr-id from a UTC date and time, a seven-digit draw and the local id.
    static std::string OrderIdCreditOf(const std::tm& utc, int32_t draw, int32_t localId);
    /// A fresh draw for OrderIdCreditOf (1000000 to 9999998).
    static int32_t OrderIdCreditDraw();
    /// Two-digit form of a date or time part: 9 or less gets a leading "0".
    static std::string TimeNormal(int theNum);
    /// The system clock in seconds since 1970-01-01 UTC, with fraction.
    static double SystemSeconds();
};
