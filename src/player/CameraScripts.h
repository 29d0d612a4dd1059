#pragma once

#include "core/Game.h"

namespace game {

/// Lays its object flat, turned to the main camera's heading.
class BuilderRotationFixer final : public Component {
private:
    void OnStart() override;
};

/// Moves its object by a stick, at one unit a second in its own space.
class CameraUIMove2 final : public Component {
public:
    Ref<Joystick> joystick;
    /// The last reading.
    float InputX = 0;
    float InputY = 0;

private:
    void OnFrame() override;
};

}  // namespace game
