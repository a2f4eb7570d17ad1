// ShooterLevels: building a level scene: camera, starfield, play area, controller, ship and panels.
#include "content/shooter/ShooterLevels.h"

#include "content/shooter/EnemyPrefabs.h"
#include "content/shooter/LevelPanels.h"
#include "content/shooter/ShooterLayers.h"
#include "content/shooter/ShooterOrders.h"
#include "content/shooter/ShooterPrefabs.h"
#include "content/shooter/ShooterStateProvider.h"
#include "shooter/Boundary.h"
#include "shooter/DirectMoving.h"
#include "shooter/LevelController.h"
#include "shooter/MoreLevelConfig.h"
#include "shooter/PoolingController.h"
#include "shooter/RepeatingBackground.h"
#include "content/shooter/EffectPrefabs.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/object/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"

namespace content {
namespace {

// Registers the level scenes and builds each one from its data file when it is loaded. BuildLevel
// sets up layers and the state provider first, reads the level and the template catalogue, then
// makes camera, background, play area and controller, and last the ship and the panels, which need
// the controller. AddMoreLevelConfig reads the infinite level's data for the menu scene and passes
// on only its wave pool.
constexpr float kViewHalfHeight = 10.0f;
constexpr float kScrollSpeed = -1.6f;

void Camera() {
    engine::GameObject* go = engine::CreateGameObject("Main Camera");
    go->tag = "MainCamera";
    go->transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = go->AddComponent<engine::Camera>();
    // The orthographic size is half the view's height, so the camera shows y from -10 to 10.
    camera->SetOrthographicSize(kViewHalfHeight);
    camera->SetBackgroundColor(engine::Color::FromBytes(11, 16, 38));
}

// Two starfield tiles of one height scrolling down and leapfrogging.
void Starfield() {
    const char* tiles[] = {"shooter/background/stars_a.svg", "shooter/background/stars_b.svg"};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* go = engine::CreateGameObject("Starfield" + std::to_string(i));
        // The first tile starts at y = 0 and the second exactly one tile height above it, so they
        // join without a gap.
        go->transform().SetPosition({0.0f, ShooterPrefabs::TILE_HEIGHT * static_cast<float>(i), 0.0f});
        // The picture sits on a child so that its scale stays off the object that moves and
        // repeats.
        engine::GameObject* art = engine::CreateGameObject("Art");
        art->transform().SetParent(&go->transform(), false);
        auto* renderer = art->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(tiles[i]);
        renderer->SetSortingOrder(ShooterOrders::BACKGROUND);
        if (renderer->sprite()) {
            const glm::vec2 native = renderer->sprite()->worldSize();
            // One factor for both axes keeps the picture's shape: a sprite half as tall as the
            // tile is scaled by 2, and its width doubles too.
            const float scale = ShooterPrefabs::TILE_HEIGHT / native.y;
            art->transform().SetLocalScale({scale, scale, 1.0f});
        }
        go->AddComponent<DirectMoving>()->speed = kScrollSpeed;
        // Has to equal the spacing used for the start positions above, or the two tiles would
        // drift apart or overlap when they jump.
        go->AddComponent<RepeatingBackground>()->verticalSize = ShooterPrefabs::TILE_HEIGHT;
    }
}

void PlayArea() {
    engine::GameObject* go = engine::CreateGameObject("Boundary");
    go->SetLayer(ShooterLayers::PLAY_AREA);
    // A dynamic body that never moves: kinematic bullets and power-ups report their contacts with it.
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // The body is dynamic, so without this gravity would pull the play area down.
    body->SetGravityScale(0.0f);
    body->SetFreezeRotation(true);
    go->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    go->AddComponent<Boundary>();
}

LevelController* Controller(const LevelData& data, const ShooterCatalogue& catalogue) {
    engine::GameObject* go = engine::CreateGameObject("LevelController");
    go->tag = LevelController::TAG;
    auto* music = go->AddComponent<engine::AudioSource>();
    music->SetClip(engine::AudioClip::Load("shooter_music"));
    music->SetLoop(true);
    music->SetVolume(0.45f);
    auto* lc = go->AddComponent<LevelController>();
    lc->levelNumber = data.levelNumber;
    lc->levelDifficulty = data.difficulty;
    lc->levelCoins = data.coins;
    lc->levelGems = data.gems;
    lc->bossLevel = data.bossLevel;
    lc->timeForNewPowerup = data.timeForNewPowerup;
    lc->timeBetweenPlanets = data.timeBetweenPlanets;
    lc->planetsSpeed = data.planetsSpeed;
    // A wave name missing from the catalogue is logged there and skipped here; the other waves
    // keep their times.
    for (const auto& [time, name] : data.waves)
        if (engine::PrefabPtr wave = catalogue.Wave(name)) lc->enemyWaves.push_back(EnemyWaves{time, wave});
    lc->powerUp = ShooterPrefabs::PowerUp();
    lc->planets = ShooterPrefabs::Planets();
    lc->victorySound = engine::AudioClip::Load("shooter_victory");
    lc->defeatSound = engine::AudioClip::Load("shooter_defeat");
    // A few explosions made ahead, as the level's pool holds them.
    auto* pool = engine::CreateGameObject("PoolingController")->AddComponent<PoolingController>();
    pool->poolingObjectsClass.push_back(PoolingObjects{EffectPrefabs::Explosion("small"), 4});
    return lc;
}

} // namespace

void ShooterLevels::Register() {
    // The order of these calls sets the build indices, so a level added in between would move
    // every later one.
    for (int n = 1; n <= 6; ++n) {
        const std::string name = "level" + std::to_string(n);
        // The name is captured by value because the builder runs at scene load, long after this
        // loop's string is gone.
        engine::SceneManager::AddToBuildList(name, [name](engine::Scene&) { BuildLevel(name); });
    }
    engine::SceneManager::AddToBuildList(INFINITE_SCENE, [](engine::Scene&) { BuildLevel(INFINITE_SCENE); });
}

void ShooterLevels::BuildLevel(const std::string& sceneName) {
    ShooterLayers::Register();
    ShooterStateProvider::Register();
    LevelData data;
    // The build goes on after a failure, with the record's defaults and whatever was read before
    // the error.
    if (!ShooterData::Level(sceneName, data)) engine::Log::Error("shooter: " + sceneName + " plays without its data");
    const ShooterCatalogue catalogue = EnemyPrefabs::Catalogue();
    Camera();
    Starfield();
    PlayArea();
    LevelController* controller = Controller(data, catalogue);
    // If the data has no bullet called "laser", the ship is still made, with a null projectile
    // template.
    auto laser = catalogue.bullets.find("laser");
    engine::GameObject* ship =
        engine::Instantiate(ShooterPrefabs::Ship(laser == catalogue.bullets.end() ? nullptr : laser->second));
    ship->name = ShooterPrefabs::SHIP; // one ship per level, found by its plain name
    LevelPanels::Build(*controller, data.levelNumber <= 4);
}

void ShooterLevels::AddMoreLevelConfig() {
    LevelData data;
    // The result is not checked: Level logs its own failure, and the config object is made in any
    // case, possibly with an empty pool.
    ShooterData::Level(INFINITE_SCENE, data);
    const ShooterCatalogue catalogue = EnemyPrefabs::Catalogue();
    auto* config = engine::CreateGameObject("MoreLevelConfig")->AddComponent<MoreLevelConfig>();
    // Pool order is kept and repeats are not removed, so a name listed twice goes in twice.
    // Unknown names are logged and skipped.
    for (const std::string& name : data.pool)
        if (engine::PrefabPtr wave = catalogue.Wave(name)) config->enemyWavesArray.push_back(wave);
}

} // namespace content
