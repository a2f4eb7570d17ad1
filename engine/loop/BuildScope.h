// BuildScope: objects made while it lives wake together when it ends, the way a scene's objects do.
#pragma once

namespace engine {

/// While a scope lives, Awake and OnEnable of the objects made in it wait; when the outermost scope ends, the
/// new active objects wake in creation order. An object deactivated inside the scope never wakes, so a
/// template can be built just to be read. A world must exist for the scope's whole life.
class BuildScope {
public:
    /// Starts holding back the wake of new objects.
    BuildScope();
    /// Wakes what was made, when this is the outermost scope.
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

} // namespace engine
