#pragma once

#include "content/Content.h"

namespace content {

/// A hidden marker for a place to go to: an arrow that bobs `height` above it. While it is shown, the player's guide
/// arrow and the one at the screen's edge point at it.
Ref<Object> AddPointer(Ref<Object> parent, std::string name, Vec3 at = Vec3(0), float height = 1.7f);

}  // namespace content
