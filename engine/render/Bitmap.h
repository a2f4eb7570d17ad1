// Pixels of a PNG read back into memory, to check what a screenshot shows.
#pragma once

#include "engine/render/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// An RGBA image in memory. Pixel rows are addressed like the screen: (0, 0) is the bottom-left pixel.
class Bitmap {
public:
    /// An empty bitmap (0 x 0).
    Bitmap() = default;
    /// Reads a PNG (or any image SDL_image reads); an empty bitmap with a log line when it cannot.
    static Bitmap Load(const std::string& path);

    /// Width in pixels.
    int width() const { return m_Width; }
    /// Height in pixels.
    int height() const { return m_Height; }
    /// True when no pixels were read.
    bool empty() const { return m_Width == 0 || m_Height == 0; }
    /// The pixel at column x and row y counted from the bottom; transparent black outside the image.
    Color At(int x, int y) const;
    /// The pixel as 0-255 channels packed 0xRRGGBBAA (exact comparisons in tests).
    uint32_t PackedAt(int x, int y) const;

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<uint32_t> m_Pixels;  // 0xRRGGBBAA, top row first
};

} // namespace engine
