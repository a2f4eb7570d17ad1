// PictureCompare: one scene drawn two ways, compared pixel for pixel.
#pragma once

#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace render_test {

/// How two pictures differ.
struct PictureDifference {
    int differing = 0;  ///< pixels off by more than the tolerance
    int worst = 0;      ///< the largest difference of a colour channel
    int firstX = -1, firstY = -1;
};

/// Compares the colour channels of `a` with those of `b` shifted down by `bRowsBelow` rows, over a's size. The
/// renderer's blends lose up to two levels per layer (white over white gives 253) and the encoded blit's at most
/// one, so a tolerance of 3 separates rounding from a different picture.
inline PictureDifference ComparePictures(const engine::Bitmap& a, const engine::Bitmap& b, int bRowsBelow,
                                         int tolerance = 3) {
    PictureDifference out;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const uint32_t p = a.PackedAt(x, y), q = b.PackedAt(x, y + bRowsBelow);
            int d = 0;
            for (int shift = 8; shift < 32; shift += 8)
                d = std::max(d, std::abs(static_cast<int>((p >> shift) & 0xff) - static_cast<int>((q >> shift) & 0xff)));
            out.worst = std::max(out.worst, d);
            if (d > tolerance && out.differing++ == 0) out.firstX = x, out.firstY = y;
        }
    return out;
}

} // namespace render_test
