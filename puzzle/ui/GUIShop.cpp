// GUIShop: building the shop's lists, its entrance and exit, its tabs, and buying and selecting characters.
#include "puzzle/ui/GUIShop.h"

#include "core/CoinSum.h"
#include "core/Consts.h"
#include "core/Logger.h"
#include "core/PrefsUtils.h"
#include "feedback/SoundManager.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/player/Player.h"
#include "puzzle/player/PlayerThemeConfigures.h"
#include "purchases/IAPCoinConfigures.h"
#include "puzzle/ui/GameDisplay.h"
#include "puzzle/ui/PopupSlide.h"

#include "engine/object/Objects.h"
#include "engine/tween/TweenShortcuts.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace Kelvo::Trezmo::UI {

// Fills two pages of a popup from catalogues, sells and selects characters, and slides the panel
// in and out. Configure comes first: it reads the owned ids, then binds the items to callbacks
// that lead back to the HandlePressed methods. Those write the chosen id to the preferences before
// the items and the player are refreshed. The balance has no member of its own and is read from
// the preferences when it is shown or spent, while m_BoughtPlayerIds is a working copy of the
// stored ids that must be saved after a change.
float GUIShop::hiddenY() const { return PopupSlide::HiddenY(m_ContainerRectTrans.get(), HIDDEN_Y); }
namespace {

// The items of type T on the holder's children, in child order.
template <class T>
Kelvo::List<engine::Ref<T>> CollectItems(engine::Transform& holder) {
    // Only direct children are looked at, and those without a T are skipped, so an item's index
    // here can differ from its child index.
    Kelvo::List<engine::Ref<T>> items;
    for (engine::Transform* child : holder.children())
        if (T* item = child->gameObject().GetComponent<T>()) items.Add(engine::Ref<T>(item));
    return items;
}

// Makes sure the list has an item at `index`, cloning the first one under the holder; false when there is
// nothing to clone from (a scene data fault, logged once by the caller).
template <class T>
bool EnsureItem(Kelvo::List<engine::Ref<T>>& items, int index, engine::Transform& holder) {
    // Callers must ask for 0, 1, 2 and so on in turn, because one call adds at most one item. With
    // one item in the list, index 0 is found and index 1 appends a clone at 1. A slot whose Ref is
    // empty gives false.
    if (items.Count() > index) return items[index].get() != nullptr;
    if (items.empty() || !items[0]) return false;
    engine::GameObject* clone = engine::Instantiate(*items[0]->VGameObject(), &holder);
    T* item = clone ? clone->GetComponent<T>() : nullptr;
    if (!item) return false;
    clone->transform().SetLocalScale(glm::vec3(1.0f));
    clone->transform().SetLocalPosition(glm::vec3(1.0f));
    items.Add(engine::Ref<T>(item));
    return true;
}

// The game manager of the level, never one made up on the spot (outside "GamePlay" there is none).
GameManager* TheManager() { return GameManager::s_InstanceExists() ? GameManager::Instance() : nullptr; }

// Null when there is no level or the level has no player yet, so callers test the result.
Player::Player* ThePlayer() {
    GameManager* manager = TheManager();
    return manager ? manager->player() : nullptr;
}

// The cast matters: std::isspace is undefined for negative values other than EOF, which a plain
// char can hold for non-ASCII bytes.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

} // namespace

void GUIShop::Configure() {
    m_CurrentTabState = TabState::COINS;
    m_IsOpen = false;
    if (m_ContainerRectTrans) m_ContainerRectTrans->SetAnchoredPosition({0.0f, hiddenY()});
    if (m_ShadowImage) {
        m_ShadowImage->SetColor(engine::Color::Clear());
        m_ShadowImage->SetEnabled(false);
    }
    PressTab(true);
    ShowBalance(PrefsUtils::GetInt(Consts::PREFS_CURRENT_COINS, Consts::DEFAULT_CURRENT_COINS));
    // Must come before the character items are configured below, since StateOf looks the ids up in
    // m_BoughtPlayerIds.
    ParseBoughtPlayerIds();

    // The items keep callbacks that may be pressed after the shop is gone, so they capture a Ref
    // and test it instead of using a bare this.
    const engine::Ref<GUIShop> self(this);
    // Starting from an empty list lets Configure run again: clones made earlier are children of
    // the holder by now, so CollectItems finds them and no second set is made.
    m_CoinItems = Kelvo::List<engine::Ref<GUIShop_CoinItem>>();
    if (m_CoinContentTrans && m_CoinConfigures.get()) {
        m_CoinItems = CollectItems<GUIShop_CoinItem>(*m_CoinContentTrans);
        const auto& packs = m_CoinConfigures.get()->datas();
        for (int i = 0; i < static_cast<int>(packs.size()); ++i) {
            if (!EnsureItem(m_CoinItems, i, *m_CoinContentTrans)) {
                Logger::e("GUIShop: the coins page has no pack item to clone; packs from " + std::to_string(i) +
                          " on are not shown.");
                // Later packs would need the same first item to clone, so going on would only
                // repeat the message.
                break;
            }
            const auto& pack = packs[static_cast<std::size_t>(i)];
            m_CoinItems[i]->Configure(pack.coinAmount, pack.productId, pack.priceStr,
                                      [self](int coins, const std::string& productId) {
                                          if (self) self->HandlePressedBuyCoin(coins, productId);
                                      });
        }
    }
    if (m_CoinContainerObject) m_CoinContainerObject->SetActive(true);

    const int selectedId = PrefsUtils::GetInt(Consts::PREFS_SELECTED_PLAYER_ID, Consts::DEFAULT_SELECTED_PLAYER_ID);
    // The page is active while its items are cloned and configured, and is switched off at the end
    // so that the coins page is the one seen.
    if (m_CharacterContainerObject) m_CharacterContainerObject->SetActive(true);
    m_CharacterItems = Kelvo::List<engine::Ref<GUIShop_CharacterItem>>();
    const Player::PlayerThemeConfigures* characters = Characters();
    if (m_CharacterContentTrans && characters) {
        m_CharacterItems = CollectItems<GUIShop_CharacterItem>(*m_CharacterContentTrans);
        const auto& themes = characters->datas();
        for (int j = 0; j < static_cast<int>(themes.size()); ++j) {
            if (!EnsureItem(m_CharacterItems, j, *m_CharacterContentTrans)) {
                Logger::e("GUIShop: the characters page has no character item to clone; characters from " +
                          std::to_string(j) + " on are not shown.");
                break;
            }
            const auto& theme = themes[static_cast<std::size_t>(j)];
            m_CharacterItems[j]->Configure(
                theme, StateOf(theme.id, selectedId),
                [self](int id) {
                    if (self) self->HandlePressedBuyCharacter(id);
                },
                [self](int id) {
                    if (self) self->HandlePressedSelectCharacter(id);
                });
        }
    }
    if (m_CharacterContainerObject) m_CharacterContainerObject->SetActive(false);
}

void GUIShop::Show() {
    m_IsOpen = true;
    // Others change the balance while the shop waits hidden (a paid continue, a top-up), so it is read again.
    ShowBalance(PrefsUtils::GetInt(Consts::PREFS_CURRENT_COINS, Consts::DEFAULT_CURRENT_COINS));
    PopupSlide::In(m_ShadowImage.get(), m_ContainerRectTrans.get(), {SHADOW_TWEEN_ID, PANEL_TWEEN_ID}, SHADOW_ALPHA,
                   hiddenY());
    // Configure handed over the price text of the configuration; the cost is updated again at each
    // opening.
    for (const auto& item : m_CoinItems)
        if (item) item->UpdateIAPCost();
}

void GUIShop::Hide() {
    m_IsOpen = false;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
    PopupSlide::Out(m_ShadowImage.get(), m_ContainerRectTrans.get(), {SHADOW_TWEEN_ID, PANEL_TWEEN_ID}, hiddenY(),
                    [self = engine::Ref<GUIShop>(this)] {
                        if (!self) return;
                        if (Player::Player* player = ThePlayer()) player->CanPlay(true);
                    });
}

void GUIShop::SwitchTabCoin() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
    ShowTab(true);
}

void GUIShop::SwitchTabCharacter() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
    ShowTab(false);
}

// Changes only the headers and which page is active. The item lists stay as they are, and
// currentTabState does not follow the switch.
void GUIShop::ShowTab(bool coins) {
    PressTab(coins);
    if (m_CoinContainerObject) m_CoinContainerObject->SetActive(coins);
    if (m_CharacterContainerObject) m_CharacterContainerObject->SetActive(!coins);
}

void GUIShop::HandlePressedBuyCharacter(int characterId) {
    const Player::PlayerThemeConfigures* characters = Characters();
    bool known = false;
    if (characters)
        for (const auto& theme : characters->datas()) known = known || theme.id == characterId;
    // Passing this test also proves that characters is not null, because known can turn true only
    // inside the loop; the price lookup below relies on that.
    if (!known) {
        // The catalogue would answer with its first character's price, selling an unknown id for that.
        Logger::e("GUIShop: there is no character with id " + std::to_string(characterId) + " to buy.");
        return;
    }
    if (m_BoughtPlayerIds.Contains(characterId)) {
        // Owned already: paying again would take coins for nothing, so it is only put into use.
        HandlePressedSelectCharacter(characterId);
        return;
    }
    const int32_t price = characters->GetThemeById(characterId).coinPrice;
    const int32_t balance = PrefsUtils::GetInt(Consts::PREFS_CURRENT_COINS, Consts::DEFAULT_CURRENT_COINS);
    // An exact amount is enough: with a price of 300, a balance of 300 buys and leaves 0, while
    // 299 returns here with nothing changed.
    if (balance < price) return;
    // The choice has to be stored before UpdateAllCharacterState, which reads the selected id from
    // the preferences and not from a parameter. The id also joins the owned list, or the character
    // would show as not bought as soon as another one is selected.
    PrefsUtils::SetInt(Consts::PREFS_SELECTED_PLAYER_ID, characterId);
    m_BoughtPlayerIds.Add(characterId);
    SaveBoughtPlayerIds();
    UpdateAllCharacterState();
    if (Player::Player* player = ThePlayer()) player->UpdateTheme();
    // Uses the balance read before the purchase, so nothing called in between may change the
    // stored coins, or this write would overwrite that change.
    PrefsUtils::SetInt(Consts::PREFS_CURRENT_COINS, SaturatingSubtract(balance, price));
    ShowBalance(SaturatingSubtract(balance, price));
    if (GameManager* manager = TheManager(); manager && manager->m_Display) manager->m_Display->ShowSpentCoins();
    // Comes last, so a listener that reads the preferences finds both the new choice and the
    // reduced balance.
    if (m_OnCharacterChanged.get()) m_OnCharacterChanged.get()();
}

// Stores the id as given; ownership is for the caller to settle, as HandlePressedBuyCharacter does
// before it comes here. No coins are touched.
void GUIShop::HandlePressedSelectCharacter(int characterId) {
    PrefsUtils::SetInt(Consts::PREFS_SELECTED_PLAYER_ID, characterId);
    UpdateAllCharacterState();
    if (Player::Player* player = ThePlayer()) player->UpdateTheme();
    if (m_OnCharacterChanged.get()) m_OnCharacterChanged.get()();
}

void GUIShop::HandlePressedBuyCoin(int coinAmount, const std::string& productId) {
    // The balance is not changed here; adding a pack's coins is the work of HandlePurchaseCoin,
    // once the outcome is known.
    if (m_BuyCoinHandler.get()) {
        m_BuyCoinHandler.get()(coinAmount, productId);
        return;
    }
    // Coins are sold by the top-up screen; without a handler the shop's packs start no purchase.
    Logger::d("GUIShop: pack " + productId + " (" + std::to_string(coinAmount) + " coins) has no store purchase yet.");
}

void GUIShop::HandlePurchaseCoin(bool succeed, const std::string& productId) {
    if (!succeed || !m_CoinConfigures.get()) return;
    // The amount comes from the catalogue entry for the product id, so the caller reports only
    // which product was paid for.
    const auto pack = m_CoinConfigures.get()->GetDataByProductId(productId);
    const int32_t balance =
        SaturatingAdd(PrefsUtils::GetInt(Consts::PREFS_CURRENT_COINS, Consts::DEFAULT_CURRENT_COINS), pack.coinAmount);
    PrefsUtils::SetInt(Consts::PREFS_CURRENT_COINS, balance);
    ShowBalance(balance);
}

void GUIShop::ParseBoughtPlayerIds() {
    const std::string stored = PrefsUtils::GetString(Consts::PREFS_BOUGHT_PLAYER_IDS, Consts::DEFAULT_BOUGHT_PLAYER_IDS);
    // The whole list is replaced, so an id added but not yet saved is lost by this call.
    m_BoughtPlayerIds = Kelvo::List<int>(ParseIds(stored));
}

void GUIShop::SaveBoughtPlayerIds() {
    // Rewrites the full text from the list, so pieces that ParseIds skipped disappear from
    // storage: "0,7x,3" is loaded as 0 and 3 and saved as "0,3".
    PrefsUtils::SetString(Consts::PREFS_BOUGHT_PLAYER_IDS, FormatIds(m_BoughtPlayerIds.items()));
}

void GUIShop::UpdateAllCharacterState() {
    const int selectedId = PrefsUtils::GetInt(Consts::PREFS_SELECTED_PLAYER_ID, Consts::DEFAULT_SELECTED_PLAYER_ID);
    for (const auto& item : m_CharacterItems)
        if (item) item->UpdateState(StateOf(item->id(), selectedId));
}

std::vector<int> GUIShop::ParseIds(const std::string& text) {
    std::vector<int> ids;
    std::size_t start = 0;
    // The test is <= so that an empty last piece is still visited and the loop then ends. For "5,"
    // the pieces start at 0 and 2; the second is empty and skipped, and start becomes 3, past the
    // size of 2.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        std::size_t a = start;
        std::size_t b = end;
        while (a < b && IsSpace(text[a])) ++a;
        while (b > a && IsSpace(text[b - 1])) --b;
        bool plus = false;
        if (a < b && text[a] == '+') { // from_chars takes a minus sign only
            plus = true;
            ++a;
        }
        int value = 0;
        const char* last = text.data() + b;
        // For " +12 ,-3,1 2" the first piece is trimmed and loses its plus, giving 12, and the
        // second gives -3. The third stops at the inner space, short of last, and is dropped.
        const auto [ptr, ec] = std::from_chars(text.data() + a, last, value);
        // The whole piece must be the number: "7x", "", "+-1" and out-of-range pieces are skipped.
        if (a < b && ec == std::errc() && ptr == last && !(plus && text[a] == '-')) ids.push_back(value);
        start = end + 1;
    }
    return ids;
}

// The comma goes before each id but the first, so 0 and 3 become "0,3", which ParseIds reads back
// as the same list.
std::string GUIShop::FormatIds(const std::vector<int>& ids) {
    std::string out;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(ids[i]);
    }
    return out;
}

// Selection is tested before ownership, so the character in use counts as bought even when its id
// is not in the list. With 0 selected and only 2 owned, 0 is BOUGHT_SELECTED, 2 is
// BOUGHT_NOT_SELECT and 5 is NOT_BOUGHT_YET.
GUIShop_CharacterState GUIShop::StateOf(int characterId, int selectedId) const {
    if (characterId == selectedId) return GUIShop_CharacterState::BOUGHT_SELECTED;
    if (m_BoughtPlayerIds.Contains(characterId)) return GUIShop_CharacterState::BOUGHT_NOT_SELECT;
    return GUIShop_CharacterState::NOT_BOUGHT_YET;
}

// The shop's own catalogue wins over the game manager's; with neither the result is null. The
// pointer is borrowed and should not be kept beyond the calling method.
const Player::PlayerThemeConfigures* GUIShop::Characters() const {
    if (m_PlayerConfigures.get()) return m_PlayerConfigures.get().get();
    GameManager* manager = TheManager();
    return manager ? manager->playerThemeConfigures().get() : nullptr;
}

// Changes only the text; a caller with a new balance must store it itself.
void GUIShop::ShowBalance(int32_t balance) {
    if (m_TotalCoinText) m_TotalCoinText->SetText(std::to_string(balance));
}

// Sets the look of the tabs but not the pages, which ShowTab and Configure switch themselves. The
// strip keeps its present sprite when the one for the pressed tab is not set.
void GUIShop::PressTab(bool coins) {
    if (m_CoinTab) m_CoinTab->Configure(coins);
    if (m_CharacterTab) m_CharacterTab->Configure(!coins);
    if (m_MiddleTabImage) {
        const auto& sprite = coins ? m_PressedCoinTabSprite.get() : m_PressedCharacterTabSprite.get();
        if (sprite) m_MiddleTabImage->SetSprite(sprite);
    }
}

} // namespace Kelvo::Trezmo::UI
