// TimerWallTile: a paintable cell that lets the character through and closes into a wall for 2 s once it leaves.
#pragma once

#include "core/Field.h"
#include "core/RefField.h"
#include "puzzle/tiles/FillableTile.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/time/Routine.h"

namespace Kelvo::Trezmo::Tiles {

/// A timer wall. Passable: "trigger" playing, collider solid, object on "Default", which the character's wall
/// test does not see. When the character (tag "Player") leaves it: "wall", collider a trigger, object on
/// "Wall" for 2 seconds, then passable again.
class TimerWallTile : public FillableTile {
public:
    /// Seconds the cell stays a wall after the character left it.
    static constexpr float WALL_SECONDS = 2.0f;

    /// The cell's collider (template); the object's own collider when empty.
    Kelvo::RefField<engine::Collider2D> m_Collider;
    /// Animation states "trigger" and "wall" (template); the object's own animator when empty.
    Kelvo::RefField<engine::Animator> m_Animator;

    /// The paintable set-up, then the passable phase.
    void Configure() override;
    /// The character left the cell: the wall routine starts (a routine still running is replaced).
    void OnTriggerExit2D(engine::Collider2D& other) override;
    /// True while the cell is a wall.
    bool isWall() const { return m_IsWall; }

private:
    void SetPassable();
    void SetWall();
    engine::Routine DoWall();

    bool m_IsWall = false;
    Kelvo::Field<engine::RoutineHandle> m_WallRoutine;
};

} // namespace Kelvo::Trezmo::Tiles
