#pragma once

#include "core/Game.h"

namespace game {

/// A fixed stick that reads raw touches, and follows the first finger that comes down on its background.
class MultiTouchJoystick final : public Component {
public:
    /// Anchored at the screen's bottom left corner, on an unscaled canvas.
    Ref<Image> joystickBg;
    /// The knob, a child of the background.
    Ref<Image> joystick;

    /// At most 1 long.
    Vec2 GetInputVector() const { return inputVector; }

private:
    static constexpr int NoFinger = -1;

    void OnFrame() override;

    Vec2 inputVector{0};
    int fingerId = NoFinger;
};

}  // namespace game
