#pragma once

#include "core/Game.h"

namespace game {

/// Hides a customer's speech bubble after a while, and lets the next customer speak.
class AutoDisable final : public Component {
public:
    float disableTime = 3;

private:
    void OnEnable() override;

    void Disable();
};

}  // namespace game
