// MoreLevelConfig: the level chosen on the menu and the pool of waves the map levels are drawn from.
#pragma once

#include "shooter/EnemyWaves.h"

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

/// Made by the menu scene. Its object is kept across scene loads so that the level scene can still read what the
/// menu chose; a newer one (the menu loaded again) takes the place of the older.
class MoreLevelConfig : public engine::Behaviour {
public:
    /// The config in use; empty when no menu ran in this run.
    static engine::Ref<MoreLevelConfig> instance;

    int currentLevel = 0;                           ///< the level chosen on the menu
    std::vector<engine::PrefabPtr> enemyWavesArray; ///< wave templates the map levels draw from

    /// Takes over `instance` (an older config goes) and keeps the object across loads.
    void Awake() override;
    /// Forgets `instance` when it is this one.
    void OnDestroy() override;

    /// 18 to 39 waves drawn from `enemyWavesArray`, the first at 2 or 3 s, each later one 2 to 4 whole seconds
    /// after the one before. An empty pool gives no waves, with a log line.
    std::vector<EnemyWaves> RandomWaves() const;
};
