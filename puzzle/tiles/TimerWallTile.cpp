// TimerWallTile: the passable and wall phases and the 2-second wall routine.
#include "puzzle/tiles/TimerWallTile.h"

#include "engine/base/Log.h"
#include "engine/physics/LayerMask.h"

namespace Kelvo::Trezmo::Tiles {

void TimerWallTile::Configure() {
    FillableTile::Configure();
    if (!m_Collider) m_Collider = GetComponent<engine::Collider2D>();
    if (!m_Animator) m_Animator = GetComponent<engine::Animator>();
    SetPassable();
}

void TimerWallTile::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    // One wall phase at a time: a second exit restarts the 2 s instead of letting the first end them early.
    if (m_WallRoutine.get().IsRunning()) StopRoutine(m_WallRoutine.get());
    m_WallRoutine = StartRoutine(DoWall());
}

engine::Routine TimerWallTile::DoWall() {
    SetWall();
    co_await engine::WaitSeconds{WALL_SECONDS};
    SetPassable();
}

void TimerWallTile::SetPassable() {
    m_IsWall = false;
    if (m_Animator) m_Animator->Play("trigger");
    if (m_Collider) m_Collider->SetIsTrigger(false);
    VGameObject().SetLayer(engine::LayerMask::NameToLayer("Default"));
}

void TimerWallTile::SetWall() {
    m_IsWall = true;
    if (m_Animator) m_Animator->Play("wall");
    if (m_Collider) m_Collider->SetIsTrigger(true);
    const int wall = engine::LayerMask::NameToLayer("Wall");
    if (wall >= 0) VGameObject().SetLayer(wall);
    else engine::Log::Error("Physics layer \"Wall\" is not registered; the timer wall cannot close.");
}

} // namespace Kelvo::Trezmo::Tiles
