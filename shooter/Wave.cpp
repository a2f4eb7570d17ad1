// Wave: the spawning routine.
#include "shooter/Wave.h"

#include "shooter/Enemy.h"
#include "shooter/FollowThePath.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"

// Checks the wave's data before spawning. Only path points that are set are counted, so three
// entries with two empty ones count as one and the wave is refused. A valid wave hands over to
// CreateEnemyWave, which sets up and releases the enemies one by one.
void Wave::Start() {
    int points = 0;
    for (const auto& p : pathPoints)
        if (p) ++points;
    if (points < 2 || !enemy) {
        engine::Log::Error("Wave " + gameObject().name + ": " +
                           (enemy ? "a path needs at least two points, it has " + std::to_string(points)
                                  : std::string("no enemy template")) +
                           "; the wave is left out");
        engine::Destroy(&gameObject());
        return;
    }
    StartRoutine(CreateEnemyWave());
}

engine::Routine Wave::CreateEnemyWave() {
    do {
        for (int i = 0; i < count; ++i) {
            engine::GameObject* spawned = engine::Instantiate(enemy, nullptr, std::nullopt, 0.0f);
            if (auto* follow = spawned->GetComponent<FollowThePath>()) {
                follow->path = pathPoints;
                follow->speed = speed;
                follow->rotationByPath = rotationByPath;
                follow->loop = Loop;
                // Called after the path, speed and flags are assigned, so that it runs with this
                // wave's values in place.
                follow->SetPath();
            }
            if (auto* e = spawned->GetComponent<Enemy>()) {
                e->shotChance = shooting.shotChance;
                e->shotTimeMin = shooting.shotTimeMin;
                e->shotTimeMax = shooting.shotTimeMax;
            }
            // Activation comes last, so a copy that was made inactive starts with its path and
            // firing settings already filled in.
            spawned->SetActive(true);
            ++spawnedCount;
            // The wait also follows the last enemy: three enemies 0.5 s apart appear at about 0,
            // 0.5 and 1 s, and the routine goes on at 1.5 s.
            co_await engine::WaitSeconds{timeBetween};
        }
        if (testMode) co_await engine::WaitSeconds{3.0f};
    } while (testMode);
    if (!Loop) engine::Destroy(&gameObject());
}
