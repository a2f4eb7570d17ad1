// The engine's objects: the one header that says what engine/object/ offers game code.
#pragma once

// Objects and components: GameObject, Component, Behaviour, Transform, Ref, object templates
// (Prefab, Resources) and the free functions that create, destroy and find objects.

#include "engine/object/Behaviour.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Objects.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/object/Resources.h"
#include "engine/object/Transform.h"
