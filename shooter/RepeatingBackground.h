// RepeatingBackground: one of two background tiles that leapfrog each other into an endless backdrop.
#pragma once

#include "engine/object/Behaviour.h"

/// A tile that has gone below -verticalSize jumps up by twice its height.
class RepeatingBackground : public engine::Behaviour {
public:
    float verticalSize = 20.0f; ///< the tile's height in world units

    /// Repositions the tile when due.
    void Update() override;
    /// Moves the tile up by two heights.
    void RepositionBackground();
};
