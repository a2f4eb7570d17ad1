// ShooterWorld: the test level's scenes, pieces and templates.
#include "ShooterWorld.h"

#include "shooter/DirectMoving.h"
#include "shooter/FollowThePath.h"
#include "shooter/Wave.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"

namespace shooter_test {
namespace {

// Builds the level in which the shooter's tests run: a headless host with empty scenes, and the
// camera, controller, ship and enemies placed in it on request. Bullets, enemies and waves are
// templates whose functions run once for each copy, so they keep their settings by value and stay
// usable after the caller's definition is gone. A world must exist before any piece is made,
// because the pieces go into the scene that its constructor loads.
engine::Rigidbody2D* Body(engine::GameObject& go) {
    auto* body = go.AddComponent<engine::Rigidbody2D>();
    // Without gravity or rotation a piece moves only when its own components move it, so tests can
    // predict positions exactly.
    body->SetGravityScale(0.0f);
    body->SetFreezeRotation(true);
    return body;
}

engine::Transform* Gun(engine::GameObject& ship, const char* name, glm::vec3 at) {
    engine::GameObject* gun = engine::CreateGameObject(name);
    // The gun becomes the ship's child before its local position is set, so the offset is measured
    // from the ship and follows it.
    gun->transform().SetParent(&ship.transform(), false);
    gun->transform().SetLocalPosition(at);
    gun->AddComponent<engine::ParticleSystem>();
    return &gun->transform();
}

} // namespace

ShooterWorld::ShooterWorld(const std::string& scene) {
    engine::TestHostDef def;
    // A fixed seed gives every run the same random numbers.
    def.seed = 7;
    m_host = std::make_unique<engine::TestHost>(def);
    // The build list is static and outlives a host, so the scenes of an earlier world are dropped
    // before the list is filled again. It must be complete before the scene is loaded by name.
    engine::SceneManager::ClearBuildList();
    const char* names[] = {"Home", "ShooterMenu", "level1", "level2", "level3", "level4", "level5", "level6",
                           "levelInfinite"};
    for (const char* n : names) engine::SceneManager::AddToBuildList(n, [](engine::Scene&) {});
    m_host->LoadScene(scene);
}

ShooterWorld::~ShooterWorld() = default;

void ShooterWorld::MakeCamera() {
    engine::GameObject* go = engine::CreateGameObject("Main Camera");
    go->tag = "MainCamera";
    // The camera stands 10 units back from the plane z = 0 on which the pieces lie. With size 10
    // and the 1080 x 1920 screen it sees 20 units by 11.25.
    go->transform().SetPosition({0.0f, 0.0f, -10.0f});
    go->AddComponent<engine::Camera>()->SetOrthographicSize(10.0f);
}

LevelController* ShooterWorld::MakeController(int levelNumber, std::vector<EnemyWaves> waves, bool bossLevel) {
    engine::GameObject* go = engine::CreateGameObject("LevelController");
    go->tag = LevelController::TAG;
    auto* lc = go->AddComponent<LevelController>();
    // The fields are filled in after the component is added, so they have to be set before the
    // next frame starts the controller.
    lc->levelNumber = levelNumber;
    lc->levelCoins = 50;
    lc->levelGems = 2;
    lc->enemyWaves = std::move(waves);
    lc->bossLevel = bossLevel;
    lc->GameOverPanel = engine::CreateGameObject("GameOverPanel");
    lc->VictoryPanel = engine::CreateGameObject("VictoryPanel");
    return lc;
}

Player* ShooterWorld::MakeShip(glm::vec2 at, const engine::PrefabPtr& bullet) {
    engine::GameObject* go = engine::CreateGameObject("Ship");
    go->tag = "Player";
    go->transform().SetPosition({at.x, at.y, 0.0f});
    Body(*go);
    go->AddComponentWith<engine::CircleCollider2D>([](engine::CircleCollider2D& c) {
        // The radius of 0.5 decides which bullets placed near the ship overlap it.
        c.SetRadius(0.5f);
        c.SetIsTrigger(true);
    });
    // The sound must not play by itself when the ship appears, since tests count the play events
    // of this clip as shots.
    auto* audio = go->AddComponentWith<engine::AudioSource>([](engine::AudioSource& a) {
        a.SetClip(engine::AudioClip::Load("laser_shot"));
        a.SetPlayOnAwake(false);
    });
    (void)audio;
    auto* player = go->AddComponent<Player>();
    go->AddComponent<PlayerMoving>();
    auto* shooting = go->AddComponent<PlayerShooting>();
    // The bullet may be null, which suits tests that are not about shooting.
    shooting->projectileObject = bullet;
    shooting->guns.centralGun = Gun(*go, "CentralGun", {0.0f, 0.8f, 0.0f});
    shooting->guns.leftGun = Gun(*go, "LeftGun", {-0.4f, 0.3f, 0.0f});
    shooting->guns.rightGun = Gun(*go, "RightGun", {0.4f, 0.3f, 0.0f});
    return player;
}

Enemy* ShooterWorld::MakeEnemy(glm::vec2 at, const EnemyDef& def) {
    // Each call makes a template of its own, so enemies with different definitions do not affect
    // each other.
    engine::GameObject* go = engine::Instantiate(EnemyTemplate(def), nullptr, glm::vec3(at.x, at.y, 0.0f), 0.0f);
    return go->GetComponent<Enemy>();
}

engine::PrefabPtr ShooterWorld::Bullet(const BulletDef& def) {
    // The two names let a count by name tell the enemies' bullets from the ship's.
    return engine::MakePrefab(def.enemyBullet ? "EnemyBullet" : "ShipBullet", [def](engine::GameObject& go) {
        go.tag = "Projectile";
        Body(go);
        go.AddComponentWith<engine::BoxCollider2D>([](engine::BoxCollider2D& b) {
            b.SetSize({0.2f, 0.4f});
            b.SetIsTrigger(true);
        });
        // With the default speed of 0 the bullet stays where it is spawned, which makes an overlap
        // certain.
        go.AddComponent<DirectMoving>()->speed = def.speed;
        auto* p = go.AddComponent<Projectile>();
        p->enemyBullet = def.enemyBullet;
        p->destroyedByCollision = def.destroyedByCollision;
        p->damage = def.damage;
    });
}

engine::PrefabPtr ShooterWorld::EnemyTemplate(const EnemyDef& def) {
    return engine::MakePrefab("TestEnemy", [def](engine::GameObject& go) {
        go.tag = "Enemy";
        Body(go);
        go.AddComponentWith<engine::CircleCollider2D>([](engine::CircleCollider2D& c) {
            c.SetRadius(0.5f);
            c.SetIsTrigger(true);
        });
        auto* e = go.AddComponent<Enemy>();
        e->health = def.health;
        e->Bounty = def.bounty;
        e->Boss = def.boss;
        e->Projectile = def.bullet;
        // The effects are empty objects: what matters is that they are spawned, and they can be
        // counted by name.
        e->destructionVFX = engine::MakePrefab("Boom", [](engine::GameObject&) {});
        e->hitEffect = engine::MakePrefab("Spark", [](engine::GameObject&) {});
        // No path is given here, so an enemy made directly stands still; the component is present
        // for a wave to fill in.
        go.AddComponent<FollowThePath>();
    });
}

engine::PrefabPtr ShooterWorld::WaveTemplate(const engine::PrefabPtr& enemy, std::vector<glm::vec2> path, int count,
                                             float speed, bool loop) {
    return engine::MakePrefab("TestWave", [enemy, path, count, speed, loop](engine::GameObject& go) {
        auto* wave = go.AddComponent<Wave>();
        wave->enemy = enemy;
        wave->count = count;
        wave->speed = speed;
        wave->Loop = loop;
        wave->timeBetween = 0.1f;
        // The points are made anew for each copy as children of the wave, so they are placed
        // relative to it. Their order in the list is the order of the path.
        for (size_t i = 0; i < path.size(); ++i) {
            engine::GameObject* p = engine::CreateGameObject("Point" + std::to_string(i));
            p->transform().SetParent(&go.transform(), false);
            p->transform().SetLocalPosition({path[i].x, path[i].y, 0.0f});
            wave->pathPoints.emplace_back(&p->transform());
        }
    });
}

// The object gets no components, so its name is the only trace that the wave was released, and
// CountNamed can find it.
engine::PrefabPtr ShooterWorld::MarkerWave(const std::string& name) {
    return engine::MakePrefab(name, [](engine::GameObject&) {});
}

int ShooterWorld::CountNamed(const std::string& prefix) {
    int n = 0;
    engine::World::Get().ForEachObject([&](engine::GameObject& go) {
        // Searching backwards from position 0 can match only at the start of the name. A prefix is
        // used because copies carry a suffix: "Boom" also counts "Boom(Clone)".
        if (go.name.rfind(prefix, 0) == 0) ++n;
        return true;
    });
    return n;
}

} // namespace shooter_test
