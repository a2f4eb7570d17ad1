// Object: marks the life token dead when the object goes.
#include "engine/object/Object.h"

namespace engine {

Object::~Object() { m_life->alive = false; }

} // namespace engine
