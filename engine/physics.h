// The engine's 2D physics: the one header that says what engine/physics/ offers game code.
#pragma once

// 2D physics over Box2D: rigid bodies, box, circle, polygon, tile map and composite colliders,
// layers and masks, ray casts and trigger contacts. The Box2D world itself stays behind physics/detail/.

#include "engine/physics/Bounds2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CellRect.h"
#include "engine/physics/CellRectMerger.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/CompositeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PolygonDecomposer.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TilemapCollider2D.h"
