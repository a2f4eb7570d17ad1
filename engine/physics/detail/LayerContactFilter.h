// LayerContactFilter: decides from the layer collision matrix whether two fixtures may touch.
#pragma once

#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>

namespace engine {

/// Box2D's sixteen category bits cannot hold a bit for each of 32 layers, so every fixture's filter carries its
/// layer number in `categoryBits` and this filter looks the pair up in the matrix of the PhysicsWorld.
class LayerContactFilter : public b2ContactFilter {
public:
    /// Reads the matrix it is given (owned by the PhysicsWorld, which outlives the filter).
    explicit LayerContactFilter(const std::array<std::uint32_t, 32>& collides) : m_collides(collides) {}
    /// True when the layers of the two fixtures collide.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    /// The layer a fixture carries.
    static int LayerOf(const b2Fixture& f);

private:
    const std::array<std::uint32_t, 32>& m_collides;
};

} // namespace engine
