// Saturating sums for coin balances: a balance stops at the largest or smallest int instead of wrapping.
#pragma once

#include <cstdint>
#include <limits>

namespace Kelvo {

/// `balance + amount`, held at the int32 limits instead of overflowing (which would be undefined and,
/// in practice, turn a rich player's balance negative).
constexpr int32_t SaturatingAdd(int32_t balance, int32_t amount) {
    int32_t sum = 0;
    if (!__builtin_add_overflow(balance, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
}

/// `balance - amount`, held at the int32 limits instead of overflowing.
constexpr int32_t SaturatingSubtract(int32_t balance, int32_t amount) {
    int32_t difference = 0;
    if (!__builtin_sub_overflow(balance, amount, &difference)) return difference;
    return amount < 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
}

} // namespace Kelvo
