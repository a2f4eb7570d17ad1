// DirectMoving: one step along the up axis each frame.
#include "shooter/DirectMoving.h"

#include "engine/object/Transform.h"
#include "engine/time/Time.h"

void DirectMoving::Update() { transform().Translate(transform().up() * (speed * engine::Time::deltaTime())); }
