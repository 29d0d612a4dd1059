#pragma once

#include "core/Game.h"

namespace game {

/// Spins its object about an axis of its own space.
class RotatorX final : public Component {
public:
    /// Degrees a second; `speed` is drawn between them when it is created.
    float minSpeed = 0;
    float maxSpeed = 0;
    Vec3 axis{0};
    bool randomizeDirection = false;
    float speed = 0;

private:
    void OnCreate() override;
    void OnFrame() override;

    int sing = 1;
};

}  // namespace game
