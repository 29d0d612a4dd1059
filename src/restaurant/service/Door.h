#pragma once

#include "core/Game.h"
#include "restaurant/service/Occupants.h"

namespace game {

/// Swings open while any collider but the one tagged "Player" is in its trigger.
class Door final : public Component {
public:
    /// Opens to a local z angle of -45 degrees: it is closed at 0, and its z axis is the upright hinge.
    Ref<Object> movingDoor;

private:
    void OnCreate() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    Occupants workers;
    Vec3 currentAngle{0};
};

}  // namespace game
