/*
 * Plays the window's particle effect, if it has one.
 */
#include "progression/retention/ClaimedRewardPopup.h"

#include "engine/particles/ParticleSystem.h"

namespace game {

void ClaimedRewardPopup::InitAfterShow() {
    if (VFX) VFX->Play();
}

}  // namespace game
