// The engine's scenes: the one header that says what engine/scene/ offers game code.
#pragma once

// Scenes: the build list, loading by name or index (replacing or additive), async operations.

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
