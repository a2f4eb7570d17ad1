// What each cell kind means to a sliding character when every hazard is at rest.
#pragma once

#include "tools/levelcheck/CellKind.h"
#include "tools/levelcheck/Direction.h"

#include <optional>
#include <string>

namespace levelcheck {

/// The static rules of the cell kinds. "Solid" cells stop a slide in the cell before them: walls, cannons,
/// spike blocks and resting rock heads. A death zone stops nothing: a slide into it kills the character.
/// A shifter is a paintable cell with a diagonal deflector that closes two of its sides (SHIFTER_TOP_RIGHT
/// closes its top and right sides): those sides stop a slide like walls, from either side, and a slide
/// entering through an open side stops in the shifter and goes on in the shifted direction.
class CellRules {
public:
    /// The kind's name as in the editor tileset ("CANNON_FIRE_RIGHT").
    static const char* Name(CellKind kind);
    /// The name in lower snake case, as the editor icon files are named ("cannon_fire_right").
    static std::string LowerName(CellKind kind);
    /// The kind of a name as in the editor tileset; none for anything else.
    static std::optional<CellKind> FromName(const std::string& name);
    /// The kind of a tile id; none outside 0 to 32.
    static std::optional<CellKind> FromId(long long id);

    /// True for the kinds the character paints (start, floor, shifters, teleports, skulls, timer walls).
    static bool IsPaintable(CellKind kind);
    /// True for the 14 teleport kinds.
    static bool IsTeleport(CellKind kind);
    /// True for the four skull kinds.
    static bool IsSkull(CellKind kind);
    /// True for the four shifter kinds.
    static bool IsShifter(CellKind kind);
    /// True for the cells the game may lay a coin on: paintable, not the start, not a shifter or teleport
    /// (a coin would hide their pictures).
    static bool CanHoldCoin(CellKind kind);
    /// True for the kinds that stop a slide in the cell before them.
    static bool IsSolid(CellKind kind);
    /// True for the kinds the character may stand on or cross: the paintable ones.
    static bool IsWalkable(CellKind kind);
    /// True for the kinds a slide dies in (the death zone).
    static bool IsDeadly(CellKind kind);
    /// True when a shifter kind's deflector closes the side facing `side`; false for every other kind.
    static bool IsSideClosed(CellKind kind, Direction side);
    /// The direction a shifter sends a slide that came in moving `incoming` (through an open side).
    static Direction ShiftDirection(CellKind kind, Direction incoming);
};

} // namespace levelcheck
