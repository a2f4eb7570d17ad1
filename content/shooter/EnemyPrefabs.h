// EnemyPrefabs: enemy and wave templates made from the designer data, and the catalogue of a level's templates.
#pragma once

#include "content/shooter/ShooterCatalogue.h"
#include "content/shooter/ShooterData.h"

#include "engine/object/Prefab.h"

#include <map>
#include <string>

namespace content {

/// Builds enemy and wave templates.
class EnemyPrefabs {
public:
    /// An enemy of that kind: tag "Enemy", an ellipse collider, Enemy and FollowThePath, firing `bullet`.
    static engine::PrefabPtr Enemy(const std::string& name, const EnemyKind& kind, const engine::PrefabPtr& bullet);
    /// A wave: a Wave component and one child per path point.
    static engine::PrefabPtr Wave(const std::string& name, const WaveTemplate& wave, const engine::PrefabPtr& enemy);
    /// Reads the data files and makes every bullet, enemy and wave (entries naming what does not exist are logged
    /// and left out).
    static ShooterCatalogue Catalogue();
};

} // namespace content
