#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/Math.h"

namespace engine {

/// A small generator that gives the same numbers everywhere. Looks that must not disturb the rules' luck (particles,
/// scenery) keep their own.
class Generator {
public:
    explicit Generator(uint64_t seed = 0) : state(seed) {}

    uint64_t Next();
    /// In [0, 1).
    float Value();
    /// Excludes `top`; equal bounds give that bound.
    int Range(int bottom, int top);
    float Range(float bottom, float top);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

private:
    uint64_t state;
};

/// The rules' luck, seeded at launch.
namespace Random {

Generator& Shared();

inline float Value() { return Shared().Value(); }
inline int Range(int bottom, int top) { return Shared().Range(bottom, top); }
inline float Range(float bottom, float top) { return Shared().Range(bottom, top); }
inline Vec2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
inline Vec3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }
inline Vec3 OnUnitSphere() { return Shared().OnUnitSphere(); }
inline Quat Rotation() { return Shared().Rotation(); }

/// Throws on an empty list.
template <class List>
const auto& Pick(const List& list) {
    return list.at(static_cast<size_t>(Range(0, static_cast<int>(std::size(list)))));
}

}  // namespace Random
}  // namespace engine
