// LayerContactFilter: the layer matrix as a Box2D contact filter.
#include "engine/physics/detail/LayerContactFilter.h"

#include <box2d/b2_fixture.h>

namespace engine {

int LayerContactFilter::LayerOf(const b2Fixture& f) { return f.GetFilterData().categoryBits & 31; }

bool LayerContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return (m_collides[static_cast<size_t>(LayerOf(*a))] >> LayerOf(*b)) & 1u;
}

} // namespace engine
