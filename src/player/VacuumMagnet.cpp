/*
 * Gathers the bodies that enter the trigger and, at the next physics step, pulls each towards the
 * stack manager and schedules its destruction.
 */
#include "player/VacuumMagnet.h"

#include "core/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "player/StackManager.h"

namespace game {

void VacuumMagnet::OnTriggerEnter(Ref<Collider> other) { affectedTrashObjects.push_back(other->AttachedBody()); }

void VacuumMagnet::OnTriggerExit(Ref<Collider> other) { std::erase(affectedTrashObjects, other->AttachedBody()); }

void VacuumMagnet::OnPhysicsStep() {
    constexpr float SwallowTime = 0.2f;
    for (const Ref<RigidBody>& body : affectedTrashObjects) {
        if (!body) continue;
        // The direction is not normalised, so a body twice as far away is pulled twice as hard.
        body->AddForce((StackManager::Instance()->Position() - Position()) * vacuumForce * Time::PhysicsStep);
        if (Random::Range(0, 10) <= 5) GameManager::Instance()->PlayHapticSoft();
        Destroy(body->Owner(), SwallowTime);
    }
    // Without this, a body would be pulled again at every step until it is gone.
    affectedTrashObjects.clear();
}

}  // namespace game
