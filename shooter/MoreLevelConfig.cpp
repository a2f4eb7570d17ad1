// MoreLevelConfig: taking over the instance, and drawing the waves of a map level.
#include "shooter/MoreLevelConfig.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"

// Keeps one config alive across scene loads and draws random wave lists from its pool. Awake
// passes the shared reference to the newest object and removes the previous holder, while
// RandomWaves only reads the pool and builds a new list on each call.
engine::Ref<MoreLevelConfig> MoreLevelConfig::instance;

void MoreLevelConfig::Awake() {
    if (MoreLevelConfig* old = instance.get(); old && old != this) engine::Destroy(&old->gameObject());
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void MoreLevelConfig::OnDestroy() {
    // A replaced config may be destroyed after the newer one took over; without this check it
    // would clear the newer one's reference.
    if (instance.get() == this) instance.reset();
}

std::vector<EnemyWaves> MoreLevelConfig::RandomWaves() const {
    std::vector<EnemyWaves> waves;
    if (enemyWavesArray.empty()) {
        engine::Log::Error("MoreLevelConfig: the wave pool is empty, no waves drawn");
        return waves;
    }
    const int count = engine::Random::Range(18, 40);
    int t = engine::Random::Range(2, 4);
    waves.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The upper bound is exclusive: a pool of 3 gives indices 0 to 2. Draws are independent,
        // so a template can come up repeatedly.
        const int pick = engine::Random::Range(0, static_cast<int>(enemyWavesArray.size()));
        waves.push_back(EnemyWaves{static_cast<float>(t), enemyWavesArray[static_cast<size_t>(pick)]});
        t += engine::Random::Range(2, 5);
    }
    return waves;
}
