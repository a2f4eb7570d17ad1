// The engine's drawing: the one header that says what engine/render/ offers game code.
#pragma once

// Drawing: sprites and their cache, sprite, trail and particle renderers, cameras, animators and
// clips, colours, and the drawing subsystem. The SDL device and draw context stay in render/detail/.

#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderDeviceDef.h"
#include "engine/render/Renderer.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TilemapDrawer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WindowFit.h"
