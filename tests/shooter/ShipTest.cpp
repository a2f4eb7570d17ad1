// The ship: borders and steering, firing by gun level, power-ups, what bullets hit, destruction, the background.
#include "ShooterWorld.h"

#include "shooter/Bonus.h"
#include "shooter/PoolingController.h"
#include "shooter/RepeatingBackground.h"

#include "engine/audio/AudioEvent.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/object/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace shooter_test;

namespace {

// Checks the player's ship and what surrounds it by building a small level for each test, stepping
// its host frame by frame and reading the result. Input is injected as fingers or keys, shots are
// recognised by their play events in the host's audio log, and destroyed objects by a Ref that has
// turned false. The ship's movement and shooting are reached through their static instances, which
// are usable as soon as the ship is made. Anything decided by collisions or by an Update needs a
// step before it can be checked.
int ShotSounds(engine::TestHost& host) {
    const auto events = host.audioEvents();
    return static_cast<int>(std::count_if(events.begin(), events.end(), [](const engine::AudioEvent& e) {
        return e.kind == engine::AudioEventKind::Play && e.clip == "laser_shot";
    }));
}

// Builds a pickup that stays exactly where it is put: a body without gravity and a trigger
// collider, so an overlap is reported without pushing the ship away.
engine::GameObject* PowerUp(glm::vec2 at) {
    engine::GameObject* go = engine::CreateGameObject("PowerUp");
    go->tag = "Bonus";
    go->transform().SetPosition({at.x, at.y, 0.0f});
    go->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    go->AddComponentWith<engine::BoxCollider2D>([](engine::BoxCollider2D& b) { b.SetIsTrigger(true); });
    go->AddComponent<Bonus>();
    return go;
}

} // namespace

TEST(ShipMoving, TheBordersKeepOneAndAHalfUnitsFromEachEdge) {
    ShooterWorld world;
    world.MakeCamera();
    world.MakeController(1);
    Player* ship = world.MakeShip({0, 0});
    world.host().Step(1);
    const Borders& b = PlayerMoving::instance->borders;
    // The camera shows 10 units up and down, and the 1080 x 1920 screen makes that 5.625 to each
    // side. With the margin of 1.5 the ship may reach 4.125 in x and 8.5 in y.
    const float halfWidth = 10.0f * 1080.0f / 1920.0f;
    EXPECT_FLOAT_EQ(b.minX, -halfWidth + 1.5f);
    EXPECT_FLOAT_EQ(b.maxX, halfWidth - 1.5f);
    EXPECT_FLOAT_EQ(b.minY, -10.0f + 1.5f);
    EXPECT_FLOAT_EQ(b.maxY, 10.0f - 1.5f);
    // A finger held at each corner of the screen takes the ship to the matching corner of the rectangle.
    const std::pair<glm::vec2, glm::vec2> corners[] = {{{0, 0}, {b.minX, b.minY}}, {{1080, 1920}, {b.maxX, b.maxY}},
                                                       {{1080, 0}, {b.maxX, b.minY}}, {{0, 1920}, {b.minX, b.maxY}}};
    // The fingers lie on the screen's edge, outside the rectangle, so the ship gets the exact
    // border values only by being clamped. The longest way, from one corner towards the opposite
    // finger, is about 21 units; at 30 units a second it takes 0.7 s, so one second is enough.
    for (const auto& [screen, world_] : corners) {
        engine::InputInjector::TouchDown(screen);
        world.host().StepSeconds(1.0);
        const glm::vec3 p = ship->transform().position();
        EXPECT_FLOAT_EQ(p.x, world_.x);
        EXPECT_FLOAT_EQ(p.y, world_.y);
        engine::InputInjector::TouchUp(screen);
        // Lets the release be processed before the same finger goes down at the next corner.
        world.host().Step(2);
    }
}

TEST(ShipMoving, OneFingerSteersAtUpToThirtyUnitsASecondAndTwoFingersHoldTheShip) {
    ShooterWorld world;
    world.MakeCamera();
    world.MakeController(1);
    Player* ship = world.MakeShip({0, -6});
    world.host().Step(1);
    engine::InputInjector::TouchDown({540, 1600}); // world (0, 6.67): 12.67 units away
    world.host().Step(6);
    // Six frames at 60 a second are 0.1 s, so the ship covers 3 units, from -6 to -3, and is still
    // well short of the finger.
    EXPECT_NEAR(ship->transform().position().y, -6.0f + 30.0f * 6.0f / 60.0f, 1e-3f);
    engine::InputInjector::TouchDown({100, 100}, 1);
    // The position is taken one frame after the second finger lands, so that the ship has already
    // seen both fingers and the 30 frames that follow must not move it at all.
    world.host().Step(1);
    const glm::vec3 held = ship->transform().position();
    world.host().Step(30);
    EXPECT_EQ(ship->transform().position(), held);
    // The first finger has stayed down all the time, so lifting the second one is enough for the
    // ship to steer again.
    engine::InputInjector::TouchUp({100, 100}, 1);
    world.host().Step(30);
    EXPECT_GT(ship->transform().position().y, held.y);
}

TEST(ShipShooting, FireRateFourShootsAtMostEveryQuarterSecond) {
    ShooterWorld world;
    world.MakeCamera();
    world.MakeController(1);
    world.MakeShip({0, -6}, ShooterWorld::Bullet({.speed = 0.0f}));
    // Four shots a second means 0.25 s between shots, or about 12 shots in the three seconds
    // below.
    PlayerShooting::instance->fireRate = 4.0f;
    world.host().StepSeconds(3.0);
    std::vector<double> times;
    for (const auto& e : world.host().audioEvents())
        if (e.kind == engine::AudioEventKind::Play && e.clip == "laser_shot") times.push_back(e.time);
    // A shot can only fall on a frame, so a gap may last 16 frames (0.267 s) instead of 15. That
    // still gives 11 shots in three seconds, which sets the lower bound.
    ASSERT_GE(times.size(), 11u);
    EXPECT_LE(times.size(), 13u);
    // The small allowance covers rounding in the summed frame times; a gap shorter by a whole
    // frame would still fail.
    for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 0.25 - 1e-6);
}

TEST(ShipShooting, EachGunLevelFiresItsPattern) {
    struct Case {
        int level;
        int bullets;
        std::vector<float> rotations;
    };
    // Each row is the gun level, the number of bullets and their rotations in the order in which
    // the objects are found. Level 4 adds a wider pair at 15 and -15 to the three bullets of level
    // 3. Level 5 has no pattern, so it must fire nothing and play nothing.
    const Case cases[] = {{1, 1, {0}}, {2, 2, {0, 0}}, {3, 3, {0, -5, 5}}, {4, 5, {0, -5, 5, 15, -15}}, {5, 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ShooterWorld world;
        world.MakeCamera();
        LevelController* lc = world.MakeController(1);
        world.MakeShip({0, -6}, ShooterWorld::Bullet({}));
        lc->GameStarted = false; // no automatic shots: one shot by hand
        PlayerShooting::instance->shootingIsActive = false;
        PlayerShooting::instance->weaponPower = c.level;
        // No frame is stepped before or after the shot, so the bullets are read just as they were
        // spawned.
        PlayerShooting::instance->MakeAShot();
        std::vector<float> rotations;
        for (Projectile* p : engine::FindObjectsOfType<Projectile>()) rotations.push_back(p->transform().rotation());
        // The vectors are compared element by element, so a change in the order of spawning fails
        // here even if the angles stay the same.
        EXPECT_EQ(rotations, c.rotations);
        EXPECT_EQ(ShotSounds(world.host()), c.bullets); // one sound restart per bullet
    }
}

TEST(ShipPowerUp, RaisesTheGunLevelUpToFourAndIsAlwaysConsumed) {
    // Level 1 becomes 2 and level 3 becomes 4, while 4 stays 4, and the power-up disappears in all
    // three cases.
    for (int start : {1, 3, 4}) {
        SCOPED_TRACE(start);
        ShooterWorld world;
        world.MakeCamera();
        world.MakeController(1);
        world.MakeShip({0, -6});
        PlayerShooting::instance->weaponPower = start;
        engine::Ref<engine::GameObject> bonus(PowerUp({0, -6}));
        // The power-up lies on the ship from the start; the frames give physics time to report the
        // overlap and the engine time to remove the object.
        world.host().Step(3);
        EXPECT_FALSE(bonus);
        EXPECT_EQ(PlayerShooting::instance->weaponPower, std::min(start + 1, 4));
    }
}

TEST(Bullets, HitOnlyWhatTheyMayHit) {
    enum class Target { Ship, Enemy, PowerUp, Bullet };
    struct Case {
        const char* name;
        bool enemyBullet;
        Target target;
        bool hits;
    };
    const Case cases[] = {
        {"enemy bullet on the ship", true, Target::Ship, true},
        {"enemy bullet on an enemy", true, Target::Enemy, false},
        {"enemy bullet on a power-up", true, Target::PowerUp, false},
        {"enemy bullet on a bullet", true, Target::Bullet, false},
        {"ship bullet on the ship", false, Target::Ship, false},
        {"ship bullet on an enemy", false, Target::Enemy, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShooterWorld world;
        world.MakeCamera();
        world.MakeController(1);
        // The ship waits far from the point where bullets and targets meet, so it takes part only
        // in the cases that move it there.
        Player* ship = world.MakeShip({-4, -8});
        const glm::vec2 at{2, 2};
        Enemy* enemy = nullptr;
        switch (c.target) {
        case Target::Ship: ship->transform().SetPosition({at.x, at.y, 0}); break;
        // With 5 health the enemy survives the hit, so the health lost can be read from it
        // afterwards: 5 - 1 = 4.
        case Target::Enemy: enemy = world.MakeEnemy(at, Foe(5)); break;
        case Target::PowerUp: {
            engine::GameObject* bonus = PowerUp(at);
            bonus->GetComponent<Bonus>()->SetEnabled(false); // only the bullet's side is under test
            break;
        }
        case Target::Bullet:
            engine::Instantiate(ShooterWorld::Bullet({.enemyBullet = false}), nullptr, glm::vec3(at, 0.0f), 0.0f);
            break;
        }
        // The bullet has the default speed of 0, so it rests on the target and the result depends
        // only on who may hit whom.
        engine::Ref<engine::GameObject> bullet(engine::Instantiate(ShooterWorld::Bullet({.enemyBullet = c.enemyBullet}),
                                                                   nullptr, glm::vec3(at, 0.0f), 0.0f));
        world.host().Step(3);
        // These bullets are destroyed by a collision that counts, so a dead Ref means a hit and a
        // live one means that the target was ignored.
        EXPECT_EQ(!bullet, c.hits);
        if (c.target == Target::Ship) {
            EXPECT_EQ(ship->destroyed(), c.hits);
        }
        if (enemy) {
            EXPECT_EQ(enemy->health, c.hits ? 4 : 5);
        }
    }
}

TEST(Bullets, OneThatIsNotDestroyedByCollisionHitsSeveralEnemies) {
    ShooterWorld world;
    world.MakeCamera();
    LevelController* lc = world.MakeController(1);
    // Each enemy has 1 health and a bounty of 5, so one touch kills it and three kills score 15.
    for (float y : {0.0f, 2.0f, 4.0f}) world.MakeEnemy({0, y}, Foe(1, 5));
    engine::Ref<engine::GameObject> bullet(engine::Instantiate(
        ShooterWorld::Bullet({.destroyedByCollision = false, .speed = 20.0f}), nullptr, glm::vec3(0, -2, 0), 0.0f));
    // At 20 units a second the bullet flies 12 units, from -2 to 10, past all three enemies. It
    // moves a third of a unit per frame, less than an enemy's width of 1, so it cannot jump over
    // one between frames.
    world.host().StepSeconds(0.6);
    EXPECT_EQ(lc->TotalScore, 15);
    EXPECT_TRUE(bullet);
}

TEST(ShipDestruction, TheShipIsDestroyedOnceAndTheLevelLostOnce) {
    ShooterWorld world;
    world.MakeCamera();
    LevelController* lc = world.MakeController(1);
    Player* ship = world.MakeShip({0, -6});
    int explosions = 0;
    // The function that fills the template runs for each copy made, so the counter tells how often
    // the explosion was spawned.
    ship->destructionFX = engine::MakePrefab("ShipBoom", [&explosions](engine::GameObject&) { ++explosions; });
    world.host().Step(1);
    const engine::PrefabPtr bullet = ShooterWorld::Bullet({.enemyBullet = true});
    // All three bullets start within the ship's radius of 0.5, so several hits arrive together
    // while only the first may destroy it.
    for (float x : {-0.2f, 0.0f, 0.2f}) engine::Instantiate(bullet, nullptr, glm::vec3(x, -6.0f, 0.0f), 0.0f);
    world.host().Step(3);
    // One more hit, by hand, on the ship that is already destroyed. The pointer is still used
    // here, so the object has to outlive its destruction by these few frames.
    ship->GetDamage(1);
    EXPECT_EQ(explosions, 1);
    // The ship's removal and the defeat come with a delay, so they are checked only after more
    // than a second.
    world.host().StepSeconds(1.1);
    EXPECT_FALSE(Player::instance);
    EXPECT_STREQ(lc->endingName(), "defeat");
}

TEST(Background, ATileJumpsUpByTwoHeightsOnlyOnceBelowMinusItsHeight) {
    ShooterWorld world;
    // The comparison is strict: at exactly -20 the tile stays, while at -20.001 it moves up by 2 *
    // 20 to 19.999.
    const std::pair<float, float> cases[] = {{-20.0f, -20.0f}, {-20.001f, 19.999f}, {-5.0f, -5.0f}};
    for (const auto& [y, expected] : cases) {
        engine::GameObject* tile = engine::CreateGameObject("Tile");
        tile->transform().SetPosition({0.0f, y, 0.0f});
        tile->AddComponent<RepeatingBackground>()->verticalSize = 20.0f;
        world.host().Step(1);
        EXPECT_NEAR(tile->transform().position().y, expected, 1e-4f) << y;
        engine::Destroy(tile);
    }
}

TEST(Pool, MakesItsCopiesInactiveWithoutWakingThemAndHandsThemOutByTemplate) {
    ShooterWorld world;
    int woke = 0;
    // The counter is attached only after AddComponent has returned, so an OnEnable that runs
    // inside that call finds a null pointer and must not follow it.
    struct Waker : engine::Behaviour {
        int* count = nullptr;
        void OnEnable() override {
            if (count) ++*count;
        }
    };
    const engine::PrefabPtr boom = engine::MakePrefab("Boom", [&woke](engine::GameObject& go) {
        go.AddComponent<Waker>()->count = &woke;
    });
    auto* pool = engine::CreateGameObject("Pool")->AddComponent<PoolingController>();
    pool->poolingObjectsClass.push_back(PoolingObjects{boom, 3});
    // The pool fills its list when it starts, so the list can be read only after a frame.
    world.host().Step(1);
    ASSERT_EQ(pool->pooledObjectsList.size(), 3u);
    EXPECT_EQ(woke, 0);
    for (const auto& copy : pool->pooledObjectsList) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->name, "Boom(Clone)");
        EXPECT_EQ(copy->transform().parent(), &pool->transform());
    }
    EXPECT_EQ(pool->GetPoolingObject(boom), pool->pooledObjectsList[0].get());
    // An active copy counts as in use, so the same request now yields the second copy.
    pool->pooledObjectsList[0]->SetActive(true);
    EXPECT_EQ(pool->GetPoolingObject(boom), pool->pooledObjectsList[1].get());
    const engine::PrefabPtr other = engine::MakePrefab("Other", [](engine::GameObject&) {});
    // A template the pool was not set up with still gets a copy: it is made on request, inactive,
    // and added to the list, which grows from 3 to 4.
    engine::GameObject* made = pool->GetPoolingObject(other);
    EXPECT_EQ(made->name, "Other(Clone)");
    EXPECT_FALSE(made->activeSelf());
    EXPECT_EQ(pool->pooledObjectsList.size(), 4u);
}

TEST(ShipMoving, ArrowKeysFlyTheShipAndMakeNoSwipeWhileItFlies) {
    ShooterWorld world;
    world.MakeCamera();
    world.MakeController(1);
    Player* ship = world.MakeShip({0, -6});
    world.host().Step(1);
    // The keys are only meaningful here if the ship has already turned swiping off, so the test
    // stops at once otherwise.
    ASSERT_FALSE(engine::InputSystem::Current()->arrowKeysSwipe());
    engine::InputInjector::KeyDown(engine::Key::Right);
    engine::InputInjector::KeyDown(engine::Key::Up);
    world.host().Step(20);
    EXPECT_EQ(engine::Input::touchCount(), 0); // no swipe's finger pulls the ship to the screen centre
    // Two keys held together make a diagonal, and its length is kept at KEY_SPEED, so each axis
    // gets the distance of 20 frames divided by the square root of 2.
    const float each = PlayerMoving::KEY_SPEED * (20.0f / 60.0f) / std::sqrt(2.0f);
    EXPECT_NEAR(ship->transform().position().x, each, 0.05f);
    EXPECT_NEAR(ship->transform().position().y, -6.0f + each, 0.05f);
    engine::InputInjector::KeyUp(engine::Key::Right);
    engine::InputInjector::KeyUp(engine::Key::Up);
    engine::Destroy(&ship->gameObject());
    // The swipe setting is restored when the ship is really removed, which takes a frame after
    // Destroy.
    world.host().Step(1);
    EXPECT_TRUE(engine::InputSystem::Current()->arrowKeysSwipe()) << "the puzzle's swipes come back with the ship gone";
}
