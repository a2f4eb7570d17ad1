// IAPCoinData: one coin pack of the top-up: the coins it gives, its store product id and its price label.
#pragma once

#include <cstdint>
#include <string>

namespace Kelvo::Trezmo::Purchasing {

/// A coin pack as the pack list holds it; copied freely.
struct IAPCoinData {
    /// Coins the pack adds to "prefs_current_coins".
    int32_t coinAmount = 0;
    /// Store product id of the pack.
    std::string productId;
    /// Price text shown on the pack's buy button ("$5").
    std::string priceStr;

    friend bool operator==(const IAPCoinData&, const IAPCoinData&) = default;
};

} // namespace Kelvo::Trezmo::Purchasing
