/*
 * Looks up the character above the model once at the start, then copies its state into the
 * animator's cue flags every frame.
 */
#include "content/models/people/PoseCues.h"

#include "engine/navigation/NavAgent.h"
#include "player/CharacterMovement.h"
#include "player/IWaterAnim.h"

namespace content::people {

void PoseCues::OnEnable() {
    animator = Get<Animator>();
    // A pace that nobody sets would freeze the walk.
    if (animator->GetFloat("WalkSpeed") == 0) animator->SetFloat("WalkSpeed", 1);
}

void PoseCues::OnStart() {
    agent = GetInParent<NavAgent>();
    swimmer = GetInParent<IWaterAnim>();
    player = GetInParent<CharacterMovement>();
}

void PoseCues::OnFrame() {
    if (swimmer) animator->SetBool(Ashore, !swimmer->InWater());
    // The player's own movement takes precedence, and an agent is asked only when there is none.
    if (player) {
        CueMotion(player->IsMoving());
        animator->SetBool(Afoot, !player->IsBoosted());
        animator->SetBool(Laden, player->HasHandsFull());
    } else if (agent) {
        CueMotion(agent->Enabled() && agent->IsMoving());
    }
}

void PoseCues::CueMotion(bool moves) {
    // Both flags are written because having neither set means that no cue was given.
    animator->SetBool(Moving, moves);
    animator->SetBool(Standing, !moves);
}

}  // namespace content::people
