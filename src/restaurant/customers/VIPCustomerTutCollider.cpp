/*
 * Completes a tutorial step on the first touch if `completeEventStep` is set, then hides itself so
 * that staying active cannot complete another.
 */
#include "restaurant/customers/VIPCustomerTutCollider.h"

#include "core/EventManager.h"
#include "core/Tags.h"
#include "engine/physics/Collider.h"

namespace game {

void VIPCustomerTutCollider::OnTriggerEnter(Ref<Collider> other) {
    if (!other->HasTag(Tags::StackFront)) return;
    if (completeEventStep) EventManager::TutorialStepCompleted();
    SetActive(false);
}

}  // namespace game
