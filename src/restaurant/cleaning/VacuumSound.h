#pragma once

namespace game {

void StartVacuumSound();
/// With the sound of the motor running down.
void EndVacuumSound();

}  // namespace game
