#pragma once

#include "core/Game.h"

namespace game {

/// On the vacuum's suction trigger. Every rigid body that enters gets one pull towards the player and is destroyed, so
/// the trigger's layers must meet nothing but loose trash.
class VacuumMagnet final : public Component {
public:
    float vacuumForce = 30;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void OnPhysicsStep() override;

    std::vector<Ref<RigidBody>> affectedTrashObjects;
};

}  // namespace game
