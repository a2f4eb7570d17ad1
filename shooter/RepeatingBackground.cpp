// RepeatingBackground: the leapfrog.
#include "shooter/RepeatingBackground.h"

#include "engine/object/Transform.h"

// Checks the tile's height each frame and lifts it once it has sunk below the limit.
void RepeatingBackground::Update() {
    if (transform().position().y < -verticalSize) RepositionBackground();
}

void RepeatingBackground::RepositionBackground() {
    const glm::vec3 p = transform().position();
    // Adding to the current height keeps the overshoot: with a size of 20, a tile at -20.5 goes to
    // 19.5, not to 20.
    transform().SetPosition({p.x, p.y + 2.0f * verticalSize, 0.0f});
}
