// An RGBA colour with float channels in [0, 1]: sprite tints, vertex colours, camera backgrounds.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// An RGBA colour, channels in [0, 1]. Plain value; alpha 1 is opaque.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    /// A colour from float channels.
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    /// Opaque white, the neutral tint.
    static constexpr Color White() { return {1, 1, 1, 1}; }
    /// Opaque black.
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    /// Fully transparent black.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// Opaque red.
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    /// Opaque green.
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    /// Opaque blue.
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    /// Opaque magenta, the colour of a missing sprite.
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }

    /// A colour from 0-255 channels.
    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    /// Parses "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); false and `out` untouched when malformed.
    static bool FromHex(const std::string& text, Color& out);
    /// Linear blend: t = 0 gives `from`, t = 1 gives `to`; t is clamped to [0, 1].
    static Color Lerp(const Color& from, const Color& to, float t);

    /// The same colour with another alpha.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Channel-wise product, the way a tint multiplies a sprite's pixels.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    /// Exact equality of all four channels.
    constexpr bool operator==(const Color& o) const = default;

    /// Red as a byte, clamped and rounded.
    uint8_t R8() const { return ToByte(r); }
    /// Green as a byte, clamped and rounded.
    uint8_t G8() const { return ToByte(g); }
    /// Blue as a byte, clamped and rounded.
    uint8_t B8() const { return ToByte(b); }
    /// Alpha as a byte, clamped and rounded.
    uint8_t A8() const { return ToByte(a); }

    /// A channel in [0, 1] as a rounded byte.
    static uint8_t ToByte(float v) {
        if (!(v > 0.0f)) return 0;
        if (v >= 1.0f) return 255;
        return static_cast<uint8_t>(v * 255.0f + 0.5f);
    }
};

} // namespace engine
