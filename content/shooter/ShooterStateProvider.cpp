// ShooterStateProvider: the level controller, ship, enemies and bullets as the state dump shows them.
#include "content/shooter/ShooterStateProvider.h"

#include "shooter/Enemy.h"
#include "shooter/LevelController.h"
#include "shooter/Player.h"
#include "shooter/PlayerShooting.h"
#include "shooter/Projectile.h"

#include "engine/host/StateProviders.h"
#include "engine/object/Objects.h"

namespace content {

// Puts a snapshot of the running level into the JSON state dump. Register hands Fill to the
// engine's provider list, and its static flag makes repeated calls harmless. Fill leaves the dump
// untouched without a world or a level controller; otherwise it gathers its values in a local
// object and moves that into the dump at the end.
void ShooterStateProvider::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::StateProviders::Add(&ShooterStateProvider::Fill);
}

void ShooterStateProvider::Fill(nlohmann::ordered_json& state) {
    if (!engine::World::Exists()) return;
    LevelController* lc = engine::FindObjectOfType<LevelController>();
    if (!lc) return;
    int enemies = 0;
    for (Enemy* e : engine::FindObjectsOfType<Enemy>())
        if (!e->destroyed()) ++enemies;
    // Either pointer may be null while the level runs; gunLevel then reads 0 and shipAlive false.
    const Player* ship = Player::instance.get();
    const PlayerShooting* guns = PlayerShooting::instance.get();
    // An ordered_json keeps insertion order, so the assignments below fix the order of the printed
    // keys.
    nlohmann::ordered_json s;
    s["level"] = lc->levelNumber;
    s["score"] = lc->TotalScore;
    s["time"] = lc->levelTime;
    s["gunLevel"] = guns ? guns->weaponPower : 0;
    s["shipAlive"] = ship != nullptr && !ship->destroyed();
    s["enemies"] = enemies;
    s["bullets"] = engine::FindObjectsOfType<Projectile>().size();
    s["wavesReleased"] = lc->wavesReleased();
    s["waves"] = lc->enemyWaves.size();
    s["drawn"] = lc->wavesDrawn();
    s["started"] = lc->GameStarted;
    const std::string ending = lc->endingName();
    s["panel"] = ending.empty() ? "none" : ending;
    state["shooter"] = std::move(s);
}

} // namespace content
