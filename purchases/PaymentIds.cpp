// PaymentIds: nearest-even rounding, the nonce alphabet and the order-id layouts.
#include "purchases/PaymentIds.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <random>

namespace {

// Nonces and order-id draws never come from the game's seedable generator: a run with a fixed seed would
// send the same nonces again, which the centre refuses as replays. The device's entropy seeds this one.
std::mt19937_64& Draws() {
    static std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return generator;
}

// A uniform integer in [low, high).
int Draw(int low, int high) { return std::uniform_int_distribution<int>(low, high - 1)(Draws()); }

} // namespace

int64_t PaymentIds::NearestEven(double value) {
    if (std::isnan(value)) return 0;
    const double floor = std::floor(value);
    const double fraction = value - floor;
    double nearest = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) nearest = floor + 1.0;
    constexpr double kMax = 9.2e18;  // inside int64 with room, far beyond any clock value
    if (nearest > kMax) return static_cast<int64_t>(kMax);
    if (nearest < -kMax) return static_cast<int64_t>(-kMax);
    return static_cast<int64_t>(nearest);
}

int32_t PaymentIds::TimeStampOf(double unixSeconds) {
    const int64_t nearest = NearestEven(unixSeconds);
    if (nearest > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (nearest < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(nearest);
}

std::string PaymentIds::Nonce() {
    static constexpr char kAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    const int length = Draw(7, 20);
    std::string nonce;
    nonce.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) nonce += kAlphabet[Draw(0, 36)];
    return nonce;
}

std::string PaymentIds::OrderIdOf(double unixMilliseconds, int32_t draw) {
    const int64_t millis = NearestEven(unixMilliseconds);
    return std::to_string(millis + static_cast<int64_t>(draw < 0 ? 0 : draw));
}

int32_t PaymentIds::OrderIdDraw() { return Draw(0, std::numeric_limits<int32_t>::max()); }

std::string PaymentIds::OrderIdCreditOf(const std::tm& utc, int32_t draw, int32_t localId) {
    return std::to_string(utc.tm_year + 1900) + TimeNormal(utc.tm_mon + 1) + TimeNormal(utc.tm_mday) + "-" +
           TimeNormal(utc.tm_hour) + TimeNormal(utc.tm_min) + TimeNormal(utc.tm_sec) + "-" + std::to_string(draw) +
           "-" + std::to_string(localId);
}

int32_t PaymentIds::OrderIdCreditDraw() { return Draw(1000000, 9999999); }

std::string PaymentIds::TimeNormal(int theNum) {
    return theNum <= 9 ? "0" + std::to_string(theNum) : std::to_string(theNum);
}

double PaymentIds::SystemSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
