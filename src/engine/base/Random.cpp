/*
 * Derives numbers, points and rotations from one 64-bit state. Every draw goes through Next, so an
 * extra draw anywhere shifts all later results; the circle and sphere loops use up a varying
 * number.
 */
#include "engine/base/Random.h"

namespace engine {

uint64_t Generator::Next() {
    // The step is odd, so the state passes through all 2^64 values before it repeats. The mixing
    // works on a copy.
    uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

// A float holds 24 bits exactly, so the largest result is just below 1 and cannot round up to it.
float Generator::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

int Generator::Range(int bottom, int top) {
    if (top <= bottom) return bottom;
    // Worked out in 64 bits, as the span of two ints can overflow an int. Range(3, 7) has span 4
    // and gives 3 to 6.
    const auto span = static_cast<uint64_t>(int64_t{top} - bottom);
    return static_cast<int>(bottom + static_cast<int64_t>(Next() % span));
}

float Generator::Range(float bottom, float top) { return bottom + (top - bottom) * Value(); }

Vec2 Generator::InsideUnitCircle() {
    for (;;) {
        // Braces fix the drawing order from left to right, which keeps the sequence repeatable.
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 Generator::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 Generator::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even height spreads the points
    // evenly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat Generator::Rotation() {
    const float mix = Value();
    const float first = Range(0.0f, 2 * Pi);
    const float second = Range(0.0f, 2 * Pi);
    const float a = std::sqrt(1 - mix);
    const float b = std::sqrt(mix);
    // The squares add up to mix + (1 - mix) = 1, so no normalizing is needed.
    return {b * std::cos(second), a * std::sin(first), a * std::cos(first), b * std::sin(second)};
}

Generator& Random::Shared() {
    static Generator generator;
    return generator;
}

}  // namespace engine
