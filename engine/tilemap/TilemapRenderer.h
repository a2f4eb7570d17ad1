// TilemapRenderer: what the drawing code needs to draw the tile map on the same object.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/render/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <string>

namespace engine {

class Tilemap;

/// Marks a tile map for drawing and gives, cell by cell, where and how to draw it. It draws nothing itself.
class TilemapRenderer : public Behaviour {
public:
    /// One sprite to draw: world centre, world size, rotation (degrees counter-clockwise), sprite, colour.
    struct TileDraw {
        glm::vec3 center;
        glm::vec2 size;
        float rotation;
        const std::string& sprite;
        Color color;
    };

    /// Draw order among renderers (higher on top).
    int sortingOrder = 0;

    /// The tile map on this object, or null.
    Tilemap* tilemap() const;
    /// True when the renderer is active and enabled and its object has a tile map.
    bool IsVisible() const;
    /// Calls fn for every occupied cell that has a sprite, in the map's scan order. The colour is the cell's
    /// colour times the map's colour; size and rotation include the object's world scale and rotation.
    void ForEachTileDraw(const std::function<void(const TileDraw&)>& fn) const;
};

} // namespace engine
