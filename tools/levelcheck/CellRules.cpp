// Names and static behaviour of the cell kinds.
#include "tools/levelcheck/CellRules.h"

#include <cctype>

namespace levelcheck {
namespace {

// Answers questions about a single level cell: its name, its id and how it behaves towards a
// moving player. Names and ids are passed through to the game's own header, while most behaviour
// is decided here by ranges of numeric ids. Those ranges depend on the order of the enumeration,
// so renumbering the kinds means revising them. There is no state, and each answer depends only on
// the arguments.
int Value(CellKind kind) { return static_cast<int>(kind); }

} // namespace

// An empty name becomes "?", so the result is never an empty string.
const char* CellRules::Name(CellKind kind) {
    const char* name = Kelvo::Trezmo::Tiles::WorldTileTypeName(kind);
    return *name ? name : "?";
}

std::string CellRules::LowerName(CellKind kind) {
    std::string name = Name(kind);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::optional<CellKind> CellRules::FromName(const std::string& name) {
    return Kelvo::Trezmo::Tiles::WorldTileTypeFromName(name);
}

std::optional<CellKind> CellRules::FromId(long long id) { return Kelvo::Trezmo::Tiles::WorldTileTypeFromValue(id); }

// Accepts ids 1 to 6, 12 to 25 and 27 to 31. That leaves out 0, 7 to 11, 26 and 32. IsWalkable and
// CanHoldCoin build on this set, so a change here changes them too.
bool CellRules::IsPaintable(CellKind kind) {
    const int v = Value(kind);
    return (v >= 1 && v <= 6) || (v >= 12 && v <= 25) || (v >= 27 && v <= 31);
}

bool CellRules::IsTeleport(CellKind kind) { return Value(kind) >= 12 && Value(kind) <= 25; }

// Relies on the skull kinds having consecutive ids, with these two as the first and last.
bool CellRules::IsSkull(CellKind kind) {
    return Value(kind) >= Value(CellKind::SKULL_FLYING_UP) && Value(kind) <= Value(CellKind::SKULL_FLYING_RIGHT);
}

bool CellRules::IsShifter(CellKind kind) { return Value(kind) >= 3 && Value(kind) <= 6; }

bool CellRules::CanHoldCoin(CellKind kind) {
    return IsPaintable(kind) && kind != CellKind::STARTING_TILE && !Kelvo::Trezmo::Tiles::CoinHidesKind(kind);
}

bool CellRules::IsSolid(CellKind kind) {
    // A rock head stops the slide while it rests, which is where a player waits for it.
    const int v = Value(kind);
    return kind == CellKind::WALL || (v >= 7 && v <= 10) || kind == CellKind::SPIKE || kind == CellKind::ROCK_HEAD;
}

bool CellRules::IsWalkable(CellKind kind) { return IsPaintable(kind); }

bool CellRules::IsDeadly(CellKind kind) { return kind == CellKind::DEATH_ZONE; }

// The two closed sides must agree with ShiftDirection, which never sends a player out through one
// of them. SHIFTER_TOP_RIGHT closes UP and RIGHT, and its exits are LEFT and DOWN.
bool CellRules::IsSideClosed(CellKind kind, Direction side) {
    switch (kind) {
    case CellKind::SHIFTER_TOP_RIGHT: return side == Direction::UP || side == Direction::RIGHT;
    case CellKind::SHIFTER_TOP_LEFT: return side == Direction::UP || side == Direction::LEFT;
    case CellKind::SHIFTER_DOWN_RIGHT: return side == Direction::DOWN || side == Direction::RIGHT;
    case CellKind::SHIFTER_DOWN_LEFT: return side == Direction::DOWN || side == Direction::LEFT;
    default: return false;
    }
}

// `incoming` is the direction of travel, not the side entered. Moving UP into SHIFTER_TOP_RIGHT
// enters through its open lower side and leaves LEFT; moving RIGHT enters from the left and leaves
// DOWN. Kinds that are not shifters return the direction unchanged.
Direction CellRules::ShiftDirection(CellKind kind, Direction incoming) {
    // The game's table: an incoming UP or DOWN has its own answer, every other direction shares one.
    switch (kind) {
    case CellKind::SHIFTER_TOP_RIGHT:
        return incoming == Direction::UP ? Direction::LEFT : Direction::DOWN;
    case CellKind::SHIFTER_TOP_LEFT:
        return incoming == Direction::UP ? Direction::RIGHT : Direction::DOWN;
    case CellKind::SHIFTER_DOWN_RIGHT:
        return incoming == Direction::DOWN ? Direction::LEFT : Direction::UP;
    case CellKind::SHIFTER_DOWN_LEFT:
        return incoming == Direction::DOWN ? Direction::RIGHT : Direction::UP;
    default:
        return incoming;
    }
}

} // namespace levelcheck
