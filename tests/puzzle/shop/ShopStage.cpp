// ShopStage: the shop test scene.
#include "tests/puzzle/shop/ShopStage.h"

#include "content/SettingsPopup.h"
#include "content/ShopPopup.h"
#include "puzzle/ui/GUISettings.h"
#include "puzzle/ui/GUIShop.h"

#include "engine/object/Objects.h"
#include "engine/render/Sprites.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace shoptest {
namespace {

// Builds the small scene that the popup tests share and supplies the catalogues shown in it. Start
// stores the catalogues in two globals, because the scene is built by a plain function that
// receives nothing but the scene; BuildScene reads them while LoadScene runs. After that the
// popups exist and can be configured. TearDown drops the host before the catalogues it was using.
std::shared_ptr<Kelvo::Trezmo::Player::PlayerThemeConfigures> g_Characters;
std::shared_ptr<Kelvo::Trezmo::Purchasing::IAPCoinConfigures> g_Packs;

void BuildScene(engine::Scene&) {
    engine::CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* canvas = engine::CreateGameObject("Canvas");
    auto* rect = canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    content::ShopPopup::Build(rect, g_Packs, g_Characters);
    content::SettingsPopup::Build(rect);
}

} // namespace

std::shared_ptr<Kelvo::Trezmo::Player::PlayerThemeConfigures> Characters(int count) {
    static const char* frames[] = {"sprites/player/blob/idle_0.svg", "sprites/player/robot/idle_0.svg",
                                   "sprites/player/frog/idle_0.svg", "sprites/player/cat/idle_0.svg",
                                   "sprites/player/ghost/idle_0.svg"};
    auto themes = std::make_shared<Kelvo::Trezmo::Player::PlayerThemeConfigures>();
    for (int i = 0; i < count; ++i) {
        Kelvo::Trezmo::Player::PlayerThemeData data;
        data.id = i;
        data.name = "C" + std::to_string(i);
        // Character 0 is free and the others rise by 100: id 1 costs 200, id 2 costs 300, id 4
        // costs 500.
        data.coinPrice = i == 0 ? 0 : 100 + 100 * i;
        // With more than five characters the pictures repeat, so ids 0 and 5 would share a frame.
        data.idleAnimation = {engine::Sprites::Get(frames[i % 5])};
        themes->m_Datas.push_back(data);
    }
    return themes;
}

std::shared_ptr<Kelvo::Trezmo::Purchasing::IAPCoinConfigures> Packs() {
    return std::make_shared<Kelvo::Trezmo::Purchasing::IAPCoinConfigures>(
        std::vector<Kelvo::Trezmo::Purchasing::IAPCoinData>{
            {100, "p100", "$1"}, {550, "p550", "$5"}, {1200, "p1200", "$10"}, {2600, "p2600", "$20"}});
}

void ShopStage::Start(std::shared_ptr<Kelvo::Trezmo::Player::PlayerThemeConfigures> characters,
                      std::shared_ptr<Kelvo::Trezmo::Purchasing::IAPCoinConfigures> packs) {
    g_Characters = std::move(characters);
    g_Packs = std::move(packs);
    // Start may run more than once in a test, so the list is emptied first and "ShopTest" is
    // registered a single time.
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuildList("ShopTest", BuildScene);
    ASSERT_TRUE(m_Host->LoadScene("ShopTest"));
    // Both accessors dereference what they find, so they may be called only once the scene is
    // loaded.
    shop().Configure();
    settings().Configure();
}

void ShopStage::Fresh() {
    // The old host is destroyed before the new one is constructed, so two never exist together.
    m_Host.reset();
    m_Host.emplace();
}

void ShopStage::TearDown() {
    m_Host.reset();
    g_Characters.reset();
    g_Packs.reset();
    engine::SceneManager::ClearBuildList();
}

Kelvo::Trezmo::UI::GUIShop& ShopStage::shop() const {
    return *engine::FindObjectOfType<Kelvo::Trezmo::UI::GUIShop>(true);
}

Kelvo::Trezmo::UI::GUISettings& ShopStage::settings() const {
    return *engine::FindObjectOfType<Kelvo::Trezmo::UI::GUISettings>(true);
}

bool ShopStage::On(const std::string& name) const {
    engine::GameObject* go = m_Host->Find(name);
    return go && go->activeSelf();
}

std::string ShopStage::TextOf(const std::string& name) const {
    engine::GameObject* go = m_Host->Find(name);
    engine::Text* text = go ? go->GetComponent<engine::Text>() : nullptr;
    // A missing object or label gives a text that names it, so a comparison fails with a readable
    // message and not with a null pointer.
    return text ? text->text() : "<no label " + name + ">";
}

} // namespace shoptest
