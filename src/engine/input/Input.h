#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

enum class Key { Back, Space, Left, Right, Up, Down, Backspace, Enter };
enum class TouchPhase { Began, Moved, Stationary, Ended };

/// The mouse is a finger too. Positions are screen pixels from the bottom left corner.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// Ended by `ReleaseAll` and not by the player, so it clicks nothing.
    bool cancelled = false;
};

/// The input of this frame.
namespace Input {

/// A finger that went down and up within one frame is listed for both, in that order.
std::span<const Touch> Touches();
/// Where the first finger is, or last was.
Vec2 PointerPosition();
bool KeyHeld(Key key);
bool KeyWentDown(Key key);
/// "Horizontal" or "Vertical": -1, 0 or 1 from the direction keys.
float Axis(std::string_view name);
/// UTF-8 text typed since the last frame.
const std::string& TypedText();

/// When off, only the first finger counts.
void SetMultiTouch(bool enabled);

// The window's side: queued until the next frame.
void QueueTouch(int fingerId, TouchPhase phase, Vec2 position);
void QueueKey(Key key, bool down);
void QueueText(std::string_view text);
/// Lifts every finger and key, as when the window loses the focus.
void ReleaseAll();

/// The engine's step.
void BeginFrame();

}  // namespace Input
}  // namespace engine
