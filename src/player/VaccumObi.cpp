/*
 * Saves both local positions at the start; a reset restores them but sets the rotations to
 * `NoRotation`, whatever they were before.
 */
#include "player/VaccumObi.h"

namespace game {

void VaccumObi::OnStart() {
    objectPosition = vacuumObject->LocalPosition();
    handlePosition = vacuumHandle->LocalPosition();
}

void VaccumObi::ResetPosition() {
    vacuumObject->SetLocalPosition(objectPosition);
    vacuumObject->SetLocalRotation(NoRotation);
    vacuumHandle->SetLocalPosition(handlePosition);
    vacuumHandle->SetLocalRotation(NoRotation);
}

}  // namespace game
