/*
 * Sends a navigation agent after the player each frame, and plays the matching animation. The
 * agent starts disabled, and no destination is set until `EnableAgent` has run.
 */
#include "player/PetFollow.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "player/CharacterMovement.h"

namespace game {

void PetFollow::OnStart() {
    agent = Get<NavAgent>();
    anim = Get<Animator>();
    agent->SetEnabled(false);
    CallAfter(1, &PetFollow::EnableAgent);
}

void PetFollow::EnableAgent() { agent->SetEnabled(true); }

void PetFollow::OnFrame() {
    const bool moves = agent->IsMoving();
    // The exchange stores the new state while comparing the old one, so a trigger fires once per
    // change and not on every frame.
    if (std::exchange(isWalking, moves) != moves && anim) anim->SetTrigger(moves ? "Run" : "Idle A");

    const auto player = CharacterMovement::Instance();
    if (player && agent->Enabled()) agent->SetDestination(player->Position());
}

}  // namespace game
