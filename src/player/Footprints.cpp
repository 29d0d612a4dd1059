/*
 * Emits a print whenever the object is more than `delta` away from the last one, on alternating
 * sides.
 */
#include "player/Footprints.h"

#include "engine/particles/ParticleSystem.h"
#include "player/CharacterMovement.h"

namespace game {

void RingBufferHome::OnFrame() {
    // `lastEmit` stays put in water, so a print can follow right after leaving it.
    if (glm::distance(Position(), lastEmit) <= delta || !LeavesPrints()) return;
    footStepParticle->Emit(Position() + Owner()->Right() * gap * dir, Owner()->Euler().y);
    dir = -dir;
    lastEmit = Position();
}

bool RingBuffer::LeavesPrints() const {
    const auto player = CharacterMovement::Instance();
    return !player || !player->InWater();
}

}  // namespace game
