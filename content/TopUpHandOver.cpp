// TopUpHandOver: the hand-over between the shop, Home and the top-up.
#include "content/TopUpHandOver.h"

#include "purchases/IAPCoinConfigures.h"

#include "engine/scene/SceneManager.h"

#include <utility>

namespace content {
namespace {

// Carries the chosen pack, the way back and the wish to reopen the shop across scene loads in one
// shared record. OpenOnPack fills it only once the load is accepted; the Take methods reset what
// they return, so each request is served once.
struct HandOver {
    int pack = 0;
    std::string returnScene = "Home";
    bool reopenShop = false;
};

HandOver& State() {
    static HandOver h;
    return h;
}

} // namespace

bool TopUpHandOver::Available() { return engine::SceneManager::BuildIndexOf(SCENE) >= 0; }

bool TopUpHandOver::OpenOnPack(int pack, const std::string& returnScene) {
    if (pack < 1 || pack > 4 || !Available()) return false;
    if (!engine::SceneManager::LoadScene(SCENE)) return false;
    State().pack = pack;
    State().returnScene = returnScene;
    State().reopenShop = true;
    return true;
}

int TopUpHandOver::PackOfProduct(const std::string& productId) {
    const auto& packs = Kelvo::Trezmo::Purchasing::IAPCoinConfigures::LoadDefault()->datas();
    // The pack number is the catalogue position counted from 1: a match at index 2 gives 3, no
    // match gives 0.
    for (size_t i = 0; i < packs.size() && i < 4; ++i)
        if (packs[i].productId == productId) return static_cast<int>(i) + 1;
    return 0;
}

int TopUpHandOver::TakePack() { return std::exchange(State().pack, 0); }

const std::string& TopUpHandOver::returnScene() { return State().returnScene; }

void TopUpHandOver::GoBack() {
    // A copy, because the next line overwrites the stored name before it is used.
    const std::string target = State().returnScene;
    State().returnScene = "Home";
    if (!engine::SceneManager::LoadScene(target)) State().reopenShop = false;
}

bool TopUpHandOver::TakeReopenShop() { return std::exchange(State().reopenShop, false); }

} // namespace content
