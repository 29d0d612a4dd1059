#pragma once

#include "core/Game.h"

// Small scripts that move or turn their own object. `RotatorX` and `Scaler` are of the same family.
namespace game {

/// Scales to `scaleAxis` and back, for ever.
class Scale final : public Component {
public:
    Vec3 scaleAxis{1};
    /// Seconds for each way.
    float scaleInterval = 0.5f;

private:
    void OnStart() override;
};

/// Swings along an axis through its parent's origin, wherever the object was placed.
class Yoyo final : public Component {
public:
    float offset = 0;
    float MaxRange = 7;
    /// Radians a second.
    float speed = 0;
    Vec3 axis{0};
    /// Holds the position; the swing restarts at `offset` afterwards.
    bool pause = false;

private:
    void OnFrame() override;

    double time = 0;
};

/// Circles the place where it started, in the xy plane.
class Circulator final : public Component {
public:
    float range = 0.1f;
    /// Radians a second.
    float speed = 10;

private:
    void OnStart() override { center = Owner()->LocalPosition(); }
    void OnFrame() override;

    Vec3 center{0};
    double timeCounter = 0;
};

/// Turns once to face the way the main camera faces.
class BillBoardOnStart final : public Component {
public:
    /// Stays upright.
    bool fixX = false;

private:
    void OnStart() override;
};

/// Turns to face the way the main camera faces whenever it is shown.
class BillBoardOnEnable final : public Component {
private:
    void OnEnable() override;
};

}  // namespace game
