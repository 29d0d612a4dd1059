#pragma once

namespace game {

void StartVacuumSound();
void StopVacuumSound();
/// With the sound of the motor running down.
void EndVacuumSound();

}  // namespace game
