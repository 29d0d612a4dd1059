/*
 * Turns contacts of the player and of customers into calls on `TutorialManager`, then removes the
 * trigger if the flag for that kind of contact is set. Without a manager nothing is reported, but
 * the flags still apply.
 */
#include "progression/tutorial/TutorialCollider.h"

#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "progression/tutorial/TutorialManager.h"

namespace game {

void TutorialCollider::OnStart() {
    // The comparison is strict: with a `minTutorialStep` of 3 the trigger stays at step 3 and
    // hides from step 4 on.
    if (const auto tutorial = TutorialManager::Instance(); tutorial && tutorial->Step() > minTutorialStep)
        SetActive(false);
}

void TutorialCollider::OnTriggerEnter(Ref<Collider> other) {
    const auto tutorial = TutorialManager::Instance();
    if (other->HasTag(Tags::Player)) {
        if (tutorial) tutorial->OnPlayerEnter();
        if (destroyOnPlayerEnter) Retire();
    } else if (other->HasTag(Tags::Customer)) {
        if (tutorial) tutorial->OnCustomerEnter(StepPlusCustomerEnter);
        if (destroyOnCustomerEnter) Retire();
    }
}

void TutorialCollider::OnTriggerExit(Ref<Collider> other) {
    if (other->HasTag(Tags::Player)) {
        // The player's exit is not reported; it can only retire the trigger.
        if (destroyOnPlayerExit) Retire();
    } else if (other->HasTag(Tags::Customer)) {
        if (const auto tutorial = TutorialManager::Instance()) tutorial->OnCustomerExit(StepPlusCustomerExit);
        if (destroyOnCustomerExit) Retire();
    }
}

void TutorialCollider::Retire() {
    // Hidden at once: a second contact before the frame's end would skip a step.
    SetActive(false);
    Destroy(Owner());
}

}  // namespace game
