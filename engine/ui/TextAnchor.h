// TextAnchor: where a block of text sits in its rectangle.
#pragma once

namespace engine {

/// The nine alignments of text in its rectangle: vertical position first, then horizontal.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

/// Horizontal fraction of the alignment: 0 left, 0.5 centre, 1 right.
constexpr float AnchorX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
/// Vertical fraction of the alignment: 0 bottom, 0.5 middle, 1 top.
constexpr float AnchorY(TextAnchor a) { return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

} // namespace engine
