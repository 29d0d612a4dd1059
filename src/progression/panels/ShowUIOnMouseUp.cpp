/*
 * Starts a wait when the player enters the trigger and ends it when the player leaves, so only a
 * release inside destroys the object.
 */
#include "progression/panels/ShowUIOnMouseUp.h"

#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "player/CharacterMovement.h"

namespace game {

void ShowUIOnMouseUp::OnTriggerEnter(Ref<Collider> other) {
    // The running check keeps a second enter event from starting another wait, whose handle would
    // replace the first and leave that one beyond the reach of `Stop`.
    if (other->HasTag(Tags::Player) && !check.IsRunning()) check = Run(AwaitRelease());
}

void ShowUIOnMouseUp::OnTriggerExit(Ref<Collider> other) {
    if (other->HasTag(Tags::Player)) check.Stop();
}

// The pointer is tested before the first pause, so a player who enters with the joystick already
// released doesn't wait the 0.05 seconds.
Routine ShowUIOnMouseUp::AwaitRelease() {
    while (!CharacterMovement::Instance()->IsPointerUp()) co_await Seconds(buyInterval);
    Destroy(Owner());
}

}  // namespace game
