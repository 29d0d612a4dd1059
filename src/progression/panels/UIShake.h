#pragma once

#include "core/Game.h"

namespace game {

/// Shakes a UI element in bursts, with rests between them.
class UIShake final : public Component {
public:
    float duration = 0.5f;
    float strength = 20;
    int vibrato = 10;

    void StartShake();
    /// The running burst and its rest still finish.
    void StopShake() { isPaused = true; }

    Routine cShake(float seconds, float amount);
    /// The same rhythm, with a tween that fades out.
    Routine _Shake();

private:
    void OnCreate() override { originalPos = Owner()->LocalPosition(); }

    Vec3 originalPos{0};
    bool isPaused = true;
};

}  // namespace game
