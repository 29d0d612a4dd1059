#pragma once

#include "content/Content.h"

namespace content::scenery {

/// Always gives the same numbers for the same cell, so that a pattern runs on from one floor to the next.
Generator ChanceAt(IVec2 cell);
/// Smooth, from 0 to 1, with features about one unit wide. It repeats after `period` units.
float Noise(Vec2 point, int period = 1024);

}  // namespace content::scenery
