// Renderer: the base of every component that draws in the world (sprites, trails, particles, tile maps).
#pragma once

#include "engine/object/Behaviour.h"

namespace engine {

class RenderContext;

/// A component that draws itself in world space. Renderer2D draws every active, enabled renderer once a
/// frame, sorted by sorting order and then by creation order (later ones on top).
class Renderer : public Behaviour {
public:
    /// Registers with the running world's Renderer2D.
    Renderer();

    /// Draw order among world renderers: higher draws on top.
    int sortingOrder() const { return m_SortingOrder; }
    /// Sets the draw order.
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    /// Order of creation among renderers, the tie-break of equal sorting orders.
    unsigned long long creationIndex() const { return m_CreationIndex; }

    /// Draws this renderer through the world calls of the context.
    virtual void Draw(RenderContext& context) = 0;
    /// Moves time-based state on (trails, particles) in the frame's animation phase.
    virtual void Advance(float dt) { (void)dt; }
    /// True for renderers whose Advance does something; only those are advanced each frame.
    virtual bool advances() const { return false; }

private:
    int m_SortingOrder = 0;
    unsigned long long m_CreationIndex = 0;
};

} // namespace engine
