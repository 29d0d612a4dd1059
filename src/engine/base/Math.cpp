/*
 * Builds rotations, reads them back as angles, and moves and normalizes vectors. Near-zero lengths
 * are caught in UnitOrZero before the division, and AngleAxis and LookRotation test for the zero
 * vector it returns to choose a fallback.
 */
#include "engine/base/Math.h"

#include <cmath>

namespace engine {
namespace {

constexpr float TinyLength = 0.00001f;

float PositiveDegrees(float radians) {
    constexpr float RoundingNoise = 0.001f;
    const float degrees = glm::degrees(radians);
    // -90 becomes 270, but -0.0005 counts as noise and becomes 0 instead of 359.9995.
    return degrees < -RoundingNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

template <class V>
V UnitOrZero(V v) {
    const float length = glm::length(v);
    return length > TinyLength ? v / length : V(0);
}

template <class V>
V StepTowards(V from, V to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for zero matters when maxStep is negative, where the first test fails and the
    // division would be by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    const Vec3 half = glm::radians(degrees) * 0.5f;
    const Vec3 c = glm::cos(half);
    const Vec3 s = glm::sin(half);
    return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // The third column is (sin yaw * cos pitch, -sin pitch, cos yaw * cos pitch). The length of
    // its x and z is never negative, so pitch comes out in 0..90 or 270..360.
    const float cosPitch = std::hypot(m[2].x, m[2].z);
    const float pitch = PositiveDegrees(std::atan2(-m[2].y, cosPitch));
    // Looking straight up or down, yaw and roll turn about one axis: all of the turn is reported as yaw.
    if (cosPitch < 0.0005f) return {pitch, PositiveDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, PositiveDegrees(std::atan2(m[2].x, m[2].z)), PositiveDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? NoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return NoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // The cross product vanishes when `up` is zero or parallel to `forward`. Looking straight up
    // with the default `up` fails here too and ends with AxisX.
    if (right == Vec3(0)) right = Normalized(glm::cross(AxisY, forward));
    if (right == Vec3(0)) right = AxisX;
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }
Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return StepTowards(from, to, maxStep); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return StepTowards(from, to, maxStep); }

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    // Adds up how far each scaled axis reaches, whatever its sign, instead of transforming eight
    // corners. The w of the centre is dropped, so the matrix must be affine.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

}  // namespace engine
