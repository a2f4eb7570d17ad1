// The engine's tweens: the one header that says what engine/tween/ offers game code.
#pragma once

// Tweens: value tweens, shakes and sequences, eases and curves, and shortcuts for transforms, rect
// transforms, colours and alphas.

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Keyframe.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/ShakeDef.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/ValueTween.h"
