/*
 * Gives Animator::AdvanceAll an empty body, so that calling it advances nothing.
 */
#include "engine/animation/Animator.h"
namespace engine {
void Animator::AdvanceAll(float) {}
}  // namespace engine
