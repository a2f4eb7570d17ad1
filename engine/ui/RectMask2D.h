// RectMask2D: clips the drawing and hit testing of a branch to its own rectangle (scroll view viewports).
#pragma once

#include "engine/object/Behaviour.h"

namespace engine {

/// While enabled, graphics on this object and below it show only inside this object's rectangle, and
/// pointers outside it do not hit them. Masks nest: each narrows the one above.
class RectMask2D : public Behaviour {};

} // namespace engine
