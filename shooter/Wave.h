// Wave: spawns its enemies one after another and sends each along the wave's path.
#pragma once

#include "shooter/Shooting.h"

#include "engine/object/Behaviour.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

#include <vector>

/// Released by the level controller. A path of fewer than two points is refused with a log line: the wave
/// spawns nothing and goes, and the level plays on.
class Wave : public engine::Behaviour {
public:
    engine::PrefabPtr enemy;                               ///< carries Enemy and FollowThePath
    int count = 1;
    float speed = 20.0f;                                   ///< percent of the path per second
    float timeBetween = 0.5f;                              ///< seconds between two spawns
    std::vector<engine::Ref<engine::Transform>> pathPoints;
    bool rotationByPath = false;
    bool Loop = false;                                     ///< enemies run the path again and again
    Shooting shooting;
    bool testMode = false;                                 ///< repeat the wave forever (trying a wave out)

    /// Starts the spawning routine.
    void Start() override;
    /// Spawns `count` enemies, `timeBetween` apart; then repeats (test mode), stays (looping) or goes.
    engine::Routine CreateEnemyWave();

    /// Enemies spawned so far.
    int spawned() const { return spawnedCount; }

private:
    int spawnedCount = 0;
};
