// Borders: the rectangle the ship may move in, kept a margin inside the camera's view.
#pragma once

/// Margins from the left, right, bottom and top edge of the view, and the rectangle they leave (world units).
struct Borders {
    float minXOffset = 1.5f;
    float maxXOffset = 1.5f;
    float minYOffset = 1.5f;
    float maxYOffset = 1.5f;
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
};
