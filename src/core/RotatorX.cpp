/*
 * Draws a speed and perhaps a reversed direction once, then turns its object by elapsed time.
 */
#include "core/RotatorX.h"

namespace game {

void RotatorX::OnCreate() {
    speed = Random::Range(minSpeed, maxSpeed);
    sing = randomizeDirection && Random::Range(0, 10) < 5 ? -1 : 1;
}

void RotatorX::OnFrame() { Owner()->Rotate(axis, speed * static_cast<float>(sing) * Time::Delta()); }

}  // namespace game
