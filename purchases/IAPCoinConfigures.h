// IAPCoinConfigures: the configuration asset listing the coin packs, read by the top-up screen and the shop.
#pragma once

#include "purchases/IAPCoinData.h"

#include <memory>
#include <string>
#include <vector>

namespace Kelvo::Trezmo::Purchasing {

/// The coin packs in shop order: entries 0 to 3 are the $1, $5, $10 and $20 packs. Shared by whoever shows
/// them (held by shared pointer); the shipped list is the asset data `config/iap_coins.json`.
class IAPCoinConfigures {
public:
    /// Asset name of the shipped pack list, relative to the asset folder.
    static constexpr const char* ASSET_PATH = "config/iap_coins.json";
    /// Packs the top-up screen expects at least.
    static constexpr int EXPECTED_PACKS = 4;

    /// An empty list.
    IAPCoinConfigures() = default;
    /// A list holding the packs, in that order.
    explicit IAPCoinConfigures(std::vector<IAPCoinData> datas) : m_Datas(std::move(datas)) {}

    /// The packs, in order.
    const std::vector<IAPCoinData>& datas() const { return m_Datas; }

    /// A copy of the first pack whose productId equals the text (case-sensitive), else of the first pack.
    /// With no pack at all it logs an error and gives an empty pack (no coins).
    IAPCoinData GetDataByProductId(const std::string& productId) const;

    /// Reads a pack list from JSON text ({"datas": [{"coinAmount", "productId", "priceStr"}, ...]}). Entries
    /// that are not whole packs are skipped with a log line naming `source`; unreadable text gives an empty
    /// list and a log line. A list shorter than four packs is logged too.
    static std::shared_ptr<IAPCoinConfigures> FromJson(const std::string& text, const std::string& source);
    /// Reads the pack list file at the path (a missing file: an empty list and a log line).
    static std::shared_ptr<IAPCoinConfigures> Load(const std::string& path);
    /// The shipped pack list, read once from the asset folder and shared.
    static std::shared_ptr<IAPCoinConfigures> LoadDefault();

private:
    std::vector<IAPCoinData> m_Datas;
};

} // namespace Kelvo::Trezmo::Purchasing
