// GamePlayScene: the puzzle's scene data.
#include "content/GamePlayScene.h"

#include "content/GamePlayUI.h"
#include "content/PrefabParts.h"
#include "content/PuzzlePrefabs.h"
#include "core/ObjectPooler.h"
#include "feedback/HandAnimation.h"
#include "feedback/SoundManager.h"
#include "purchases/IAPCoinConfigures.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/level/LevelLoader.h"
#include "puzzle/level/TilePrefabPairConfigures.h"
#include "puzzle/player/Player.h"
#include "puzzle/player/PlayerThemeConfigures.h"
#include "puzzle/ui/GameDisplay.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Objects.h"
#include "engine/object/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

#include <algorithm>


namespace content {
namespace {

using namespace Kelvo::Trezmo;

engine::Transform* BuildCamera() {
    engine::GameObject* go = engine::CreateGameObject("Main Camera");
    go->tag = "MainCamera";
    go->transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = go->AddComponent<engine::Camera>();
    // 18 units of height: the level (at most 11 cells) in the middle, the hand's strip below, the HUD above.
    camera->SetOrthographicSize(9.0f);
    camera->SetBackgroundColor(engine::Color::FromBytes(24, 28, 38));
    engine::GameObject* background = engine::CreateGameObject("Background");
    PrefabParts::Sprite(*background, "sprites/ui/background.svg", SortingOrders::BACKGROUND);
    // The picture is 10.8 x 19.2 units; scaled evenly (its circles stay round) until it covers the camera's view
    // on any screen, a wide window included, with room for the camera's shake.
    const float aspect = static_cast<float>(std::max(1, engine::Screen::width())) /
                         static_cast<float>(std::max(1, engine::Screen::height()));
    const float cover = 1.02f * std::max(18.0f / 19.2f, 18.0f * aspect / 10.8f);
    background->transform().SetLocalScale(glm::vec3(std::max(1.35f, cover)));
    return &go->transform();
}

SoundManager* BuildSound() {
    engine::GameObject* go = engine::CreateGameObject("SoundManager");
    auto* sound = go->AddComponent<SoundManager>();
    auto source = [go](const char* name, float volume) {
        engine::GameObject& child = PrefabParts::Child(*go, name);
        auto* s = child.AddComponent<engine::AudioSource>();
        s->SetPlayOnAwake(false);
        s->SetVolume(volume);
        return s;
    };
    sound->m_SFXSource = source("SFX", 1.0f);
    sound->m_MusicSource = source("Music", 0.45f); // the effects stay above the music
    sound->m_MusicSource->SetLoop(true);
    using engine::AudioClip;
    sound->m_MusicClip = AudioClip::Load("music_loop");
    sound->m_ClickClip = AudioClip::Load("click");
    sound->m_BatClip = AudioClip::Load("bat");
    sound->m_BuyClip = AudioClip::Load("buy");
    sound->m_CannonShotClip = AudioClip::Load("cannon_shot");
    sound->m_CoinClip = AudioClip::Load("coin");
    sound->m_DeathClip = AudioClip::Load("death");
    sound->m_BigHeadAttackClip = AudioClip::Load("big_head_attack");
    sound->m_BigHeadOffClip = AudioClip::Load("big_head_off");
    sound->m_HitWallClip = AudioClip::Load("hit_wall");
    sound->m_StartGameClip = AudioClip::Load("start_game");
    sound->m_PortalClip = AudioClip::Load("portal");
    sound->m_RescueNoClip = AudioClip::Load("rescue_no");
    sound->m_RescueYesClip = AudioClip::Load("rescue_yes");
    sound->m_ReviveClip = AudioClip::Load("revive");
    sound->m_WinClip = AudioClip::Load("win");
    sound->m_ShifterClip = AudioClip::Load("shifter");
    sound->m_SpikeOnClip = AudioClip::Load("spike_on");
    sound->m_SpikeOffClip = AudioClip::Load("spike_off");
    return sound;
}

void BuildPooler() {
    auto* pooler = engine::CreateGameObject("ObjectPooler")->AddComponent<Kelvo::ObjectPooler>();
    pooler->itemsToPool.Add(Kelvo::ObjectPoolItem{engine::Resources::Load(PuzzlePrefabs::LANDING_EFFECT), 4, true});
}

} // namespace

void BuildGamePlayScene(engine::Scene&) {
    engine::Transform* camera = BuildCamera();
    engine::CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
    BuildSound();
    BuildPooler();

    auto* loader = engine::CreateGameObject("LevelLoader")->AddComponent<Level::LevelLoader>();
    // Configuration assets, read at each load: the tile assets they name are cached, so this is cheap, and
    // the catalogue always holds the very tiles the level maps are painted with.
    loader->m_TilePrefabPairConfigures = Level::TilePrefabPairConfigures::LoadDefault();
    loader->m_CoinPrefab = engine::Resources::Load(PuzzlePrefabs::COIN);

    engine::GameObject* player = engine::Instantiate(engine::Resources::Load(PuzzlePrefabs::PLAYER));
    player->name = "Player";

    // The hand's coordinates are local to the level's centre, the origin.
    engine::GameObject* tutorial = engine::CreateGameObject("Tutorial");
    engine::GameObject* hand =
        engine::Instantiate(engine::Resources::Load(PuzzlePrefabs::TUTORIAL_HAND), &tutorial->transform());
    hand->name = "TutorialHand";

    auto* manager = engine::CreateGameObject("GameManager")->AddComponent<GameManager>();
    manager->m_Display = GamePlayUI::Build(camera);
    manager->m_LevelLoader = loader;
    manager->m_Player = player->GetComponent<Player::Player>();
    manager->m_PlayerThemeConfigures = Player::PlayerThemeConfigures::CreateDefault();
    manager->m_IAPCoinConfigures = Purchasing::IAPCoinConfigures::LoadDefault();
    manager->m_HandAnimation = hand->GetComponent<Tutorial::HandAnimation>();
}

} // namespace content
