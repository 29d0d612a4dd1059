#pragma once

#include "core/Game.h"

namespace game {

/// The arrow that shows the way to the next goal: a child of the player that points along its +z and stays level.
class DirectionIndicator final : public Component {
public:
    Vec3 target{0};

private:
    void OnCreate() override { yOffset = Position().y - Owner()->Parent()->Position().y; }

    void OnFrame() override {
        target.y = Owner()->Parent()->Position().y + yOffset;
        Owner()->LookAt(target);
    }

    float yOffset = 0;
};

}  // namespace game
