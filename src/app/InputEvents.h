#pragma once

#include "engine/base/Math.h"

union SDL_Event;

namespace app {

/// Hands a mouse, finger, key or text event to `Input`, and ignores any other. The window's size is in the mouse's
/// units, which on a dense screen are not pixels.
void QueueInput(const SDL_Event& event, engine::IVec2 windowSize);

}  // namespace app
