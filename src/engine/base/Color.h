#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Channels in 0..1, as they appear on the screen; alpha is not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above; alpha stays.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

/// From 0xRRGGBB.
constexpr Color Rgb(uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Transparent{0, 0, 0, 0};

/// A colour as it is stored in pictures and vertices.
struct Rgba8 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr bool operator==(const Rgba8&) const = default;
};

constexpr Rgba8 Pack(Color c) {
    const auto byte = [](float v) { return static_cast<uint8_t>((v > 0 ? (v < 1 ? v : 1) : 0) * 255 + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

constexpr Color Unpack(Rgba8 c) {
    const auto fraction = [](uint8_t v) { return static_cast<float>(v) / 255; };
    return {fraction(c.r), fraction(c.g), fraction(c.b), fraction(c.a)};
}

/// Colours spread evenly over 0..1.
struct Gradient {
    std::vector<Color> colors;

    Color Evaluate(float t) const;
};

}  // namespace engine
