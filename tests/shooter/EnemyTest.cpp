// Enemies: firing chances, damage and destruction (once), bounty, and ramming the ship.
#include "ShooterWorld.h"

#include "engine/object/Objects.h"

#include <gtest/gtest.h>

using namespace shooter_test;

// Checks how enemies fire, take damage, die and touch the ship, using a new ShooterWorld per case.
// Results are read from what is left behind: objects counted by name, the controller's score and
// the destroyed flags. Hits come either from direct GetDamage calls or from placing objects on top
// of each other and stepping the host.
TEST(EnemyFire, ShotChanceDecidesEachOpportunity) {
    const std::pair<int, int> cases[] = {{0, 0}, {100, 300}};
    for (const auto& [chance, expected] : cases) {
        ShooterWorld world;
        Enemy* enemy = world.MakeEnemy({0, 0}, Foe(1, 10, false, ShooterWorld::Bullet({.enemyBullet = true})));
        enemy->shotChance = chance;
        // The two extremes take the luck out of the draw: 0 never fires, 100 fires on each of the
        // 300 calls.
        for (int i = 0; i < 300; ++i) enemy->ActivateShooting();
        EXPECT_EQ(ShooterWorld::CountNamed("EnemyBullet"), expected) << chance;
    }
}

TEST(EnemyFire, AFixedRangeGivesAFixedRhythm) {
    ShooterWorld world;
    Enemy* enemy = world.MakeEnemy({0, 0}, Foe(1, 10, false, ShooterWorld::Bullet({.enemyBullet = true})));
    enemy->shotChance = 100;
    // Equal bounds leave nothing to draw, so shots come exactly 0.5 s apart.
    enemy->shotTimeMin = enemy->shotTimeMax = 0.5f;
    world.host().StepSeconds(2.01); // opportunities at 0.5, 1.0, 1.5 and 2.0 s
    EXPECT_EQ(ShooterWorld::CountNamed("EnemyBullet"), 4);
}

TEST(EnemyDamage, HealthAtZeroOrBelowDestroysAndPaysTheBountyOnce) {
    struct Case {
        int health, damage;
        bool destroyed;
    };
    // 3 - 2 leaves 1 and the enemy lives; 3 - 3 = 0 and 3 - 5 = -2 both destroy it.
    for (const Case c : {Case{3, 2, false}, Case{3, 3, true}, Case{3, 5, true}, Case{1, 1, true}}) {
        // Packs the case into two digits: health 3 with damage 5 reads 35.
        SCOPED_TRACE(c.health * 10 + c.damage);
        ShooterWorld world;
        world.MakeCamera();
        LevelController* lc = world.MakeController(1);
        Enemy* enemy = world.MakeEnemy({0, 3}, Foe(c.health, 25));
        world.host().Step(1);
        enemy->GetDamage(c.damage);
        EXPECT_EQ(enemy->destroyed(), c.destroyed);
        // If the wreck still took hits, the score would reach 50 and a second Boom would appear.
        if (c.destroyed) enemy->GetDamage(c.damage); // a later hit on the wreck in the same step
        EXPECT_EQ(lc->TotalScore, c.destroyed ? 25 : 0);
        EXPECT_EQ(ShooterWorld::CountNamed("Boom"), c.destroyed ? 1 : 0);
        // A hit that is survived makes a Spark; the destroying hit makes a Boom in its place.
        EXPECT_EQ(ShooterWorld::CountNamed("Spark"), c.destroyed ? 0 : 1);
    }
}

TEST(EnemyDamage, TwoBulletsInOneStepDestroyItOnceAndTheSecondFliesOn) {
    ShooterWorld world;
    world.MakeCamera();
    LevelController* lc = world.MakeController(1);
    world.MakeEnemy({0, 3}, Foe(1, 40));
    const engine::PrefabPtr bullet = ShooterWorld::Bullet({});
    // Both bullets start on the enemy, 0.1 to either side of its centre, and with health 1 either
    // one is enough.
    engine::Instantiate(bullet, nullptr, glm::vec3(-0.1f, 3.0f, 0.0f), 0.0f);
    engine::Instantiate(bullet, nullptr, glm::vec3(0.1f, 3.0f, 0.0f), 0.0f);
    world.host().Step(3);
    EXPECT_EQ(lc->TotalScore, 40);
    EXPECT_EQ(ShooterWorld::CountNamed("Boom"), 1);
    // The bullet that destroyed the enemy is used up; the other finds nothing left to hit and
    // remains.
    EXPECT_EQ(ShooterWorld::CountNamed("ShipBullet"), 1);
}

TEST(EnemyContact, TouchingTheShipDestroysTheShipAndNotTheEnemy) {
    ShooterWorld world;
    world.MakeCamera();
    world.MakeController(1);
    Player* ship = world.MakeShip({0, -6});
    Enemy* enemy = world.MakeEnemy({0.3f, -6.0f}, Foe(2));
    world.host().Step(3);
    EXPECT_TRUE(ship->destroyed());
    EXPECT_FALSE(enemy->destroyed());
    // Ramming costs the enemy no health at all, not merely too little to destroy it.
    EXPECT_EQ(enemy->health, 2);
}

TEST(EnemyContact, TheContactDamageIsTheBulletTemplates) {
    ShooterWorld world;
    EXPECT_EQ(Enemy::ProjectileDamage(ShooterWorld::Bullet({.damage = 4})), 4);
    // A template that is no projectile, like a null one, falls back to a damage of 1.
    EXPECT_EQ(Enemy::ProjectileDamage(engine::MakePrefab("Plain", [](engine::GameObject&) {})), 1);
    EXPECT_EQ(Enemy::ProjectileDamage(nullptr), 1);
    world.host().Step(1);
    EXPECT_EQ(ShooterWorld::CountNamed("ProjectileProbe"), 0); // the probes are gone
}
