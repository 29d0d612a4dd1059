#pragma once

#include "core/Game.h"

namespace game {

/// Pulses its object's scale, by up to `axis` × `scaleAmount` over what it started with.
class Scaler final : public Component {
public:
    float speed = 0;
    Vec3 axis{0};
    float scaleAmount = 0;
    /// Holds the scale; the pulse restarts afterwards.
    bool pause = false;

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 restScale{1};
    double time = 0;
};

}  // namespace game
