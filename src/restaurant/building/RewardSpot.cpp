/*
 * Remembers whether the player's collider is inside the trigger, and counts the player as standing
 * here only while the pointer is up.
 */
#include "restaurant/building/RewardSpot.h"

#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "player/CharacterMovement.h"
#include "restaurant/building/IAd.h"

namespace game {

bool RewardSpot::PlayerStandsHere() const { return startFill && CharacterMovement::Instance()->IsPointerUp(); }

void RewardSpot::Grant() {
    // Cleared with the grant, so another needs a new trigger entry.
    startFill = false;
    GetInParent<IAd>()->RewardAction();
}

void RewardSpot::OnTriggerEnter(Ref<Collider> other) {
    if (other->HasTag(Tags::Player)) startFill = true;
}

void RewardSpot::OnTriggerExit(Ref<Collider> other) {
    if (!other->HasTag(Tags::Player)) return;
    startFill = false;
    OnPlayerLeft();
}

}  // namespace game
