/*
 * Defines the step for all systems as doing nothing.
 */
#include "engine/particles/ParticleSystem.h"
namespace engine {
void ParticleSystem::AdvanceAll(float) {}
}  // namespace engine
