// IAPCoinConfigures: pack lookup by product id, and reading the pack list from its JSON asset.
#include "purchases/IAPCoinConfigures.h"

#include "engine/app/Application.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <sstream>

namespace Kelvo::Trezmo::Purchasing {
namespace {

using Json = nlohmann::ordered_json;

// A pack entry needs all three members with the right kinds; a coin amount must fit an int.
bool ReadPack(const Json& entry, IAPCoinData& out) {
    if (!entry.is_object()) return false;
    const auto coins = entry.find("coinAmount");
    const auto product = entry.find("productId");
    const auto price = entry.find("priceStr");
    if (coins == entry.end() || product == entry.end() || price == entry.end()) return false;
    if (!coins->is_number_integer() || !product->is_string() || !price->is_string()) return false;
    // Read as 64 bits first, so that a value beyond int32_t is refused and not cut down:
    // 4294967297 would otherwise become 1. The largest amount that passes is 2147483647.
    const auto amount = coins->get<long long>();
    if (amount < std::numeric_limits<int32_t>::min() || amount > std::numeric_limits<int32_t>::max()) return false;
    // Nothing is written to `out` before all checks have passed, so a refused entry leaves it
    // unchanged.
    out.coinAmount = static_cast<int32_t>(amount);
    out.productId = product->get<std::string>();
    out.priceStr = price->get<std::string>();
    return true;
}

} // namespace

// Scans in list order, so the first of two packs with the same id wins. A caller can tell a match
// from the fallback only by comparing the returned productId.
IAPCoinData IAPCoinConfigures::GetDataByProductId(const std::string& productId) const {
    for (const IAPCoinData& data : m_Datas)
        if (data.productId == productId) return data;
    if (m_Datas.empty()) {
        // The first entry of an empty list does not exist; an empty pack credits nothing.
        engine::Log::Errorf("IAPCoinConfigures holds no coin pack; \"{}\" gives no coins.", productId);
        return IAPCoinData{};
    }
    return m_Datas.front();
}

// Each path returns a list object, never a null pointer, so callers only have to handle an empty
// list.
std::shared_ptr<IAPCoinConfigures> IAPCoinConfigures::FromJson(const std::string& text, const std::string& source) {
    auto configures = std::make_shared<IAPCoinConfigures>();
    std::string error;
    const std::optional<Json> parsed = engine::ParseJson(text, "Coin packs " + source, error);
    if (!parsed) {
        engine::Log::Errorf("{}; no packs.", error);
        return configures;
    }
    const Json& root = *parsed;
    // The order of the tests matters: operator[] on a const object is undefined for a missing key,
    // so contains comes first.
    if (!root.is_object() || !root.contains("datas") || !root["datas"].is_array()) {
        engine::Log::Errorf("Coin packs {}: not a pack list (an object with a \"datas\" array); no packs.", source);
        return configures;
    }
    // Counts skipped entries too and starts at 0, so the log gives the position in the file's
    // array.
    int index = 0;
    for (const Json& entry : root["datas"]) {
        IAPCoinData data;
        if (ReadPack(entry, data))
            configures->m_Datas.push_back(std::move(data));
        else
            engine::Log::Errorf("Coin packs {}: entry {} is not a pack (coinAmount, productId, priceStr); skipped.",
                                source, index);
        ++index;
    }
    // A short list is still returned; with three packs, PaymentCtrl::ChoosePack refuses pack 4 and
    // still offers the others.
    if (static_cast<int>(configures->m_Datas.size()) < EXPECTED_PACKS)
        engine::Log::Errorf("Coin packs {}: {} packs, the top-up screen expects {}.", source,
                            configures->m_Datas.size(), EXPECTED_PACKS);
    return configures;
}

std::shared_ptr<IAPCoinConfigures> IAPCoinConfigures::Load(const std::string& path) {
    // Binary mode hands the bytes to the parser without line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Errorf("Coin packs {}: the file cannot be read; no packs.", path);
        return std::make_shared<IAPCoinConfigures>();
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromJson(text.str(), path);
}

std::shared_ptr<IAPCoinConfigures> IAPCoinConfigures::LoadDefault() {
    // Initialised by the first call and kept for the whole run, so a failed load stays an empty
    // list and later changes to the file are not seen. Callers all share the same object.
    static const std::shared_ptr<IAPCoinConfigures> shipped =
        Load(engine::Application::dataPath() + "/" + ASSET_PATH);
    return shipped;
}

} // namespace Kelvo::Trezmo::Purchasing
