// BuildScope: a build of the running world, begun and ended with the scope.
#include "engine/loop/BuildScope.h"

#include "engine/loop/World.h"

namespace engine {

BuildScope::BuildScope() { World::Get().BeginBuild(); }

BuildScope::~BuildScope() { World::Get().EndBuild(); }

} // namespace engine
