#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <numbers>

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline const Vec3 AxisX{1, 0, 0};
inline const Vec3 AxisY{0, 1, 0};
inline const Vec3 AxisZ{0, 0, 1};
inline const Quat NoRotation{1, 0, 0, 0};

/// Applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`. A zero direction gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = AxisY);
/// Along the shorter arc, with `t` held within 0..1.
Quat Slerp(Quat from, Quat to, float t);

/// The zero vector when the length is 0.00001 or less.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// NaN gives 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// With `t` held within 0..1.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    /// The smallest box around this one after the transform.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace engine
