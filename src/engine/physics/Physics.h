#pragma once

#include "engine/base/Math.h"

namespace engine::Physics {

inline const Vec3 Gravity{0, -9.81f, 0};

/// The engine's fixed step: moves the rigid bodies, then makes the trigger calls, in an order that repeats exactly.
void Step(float seconds);

}  // namespace engine::Physics
