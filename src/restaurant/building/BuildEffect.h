#pragma once

#include "core/Game.h"

namespace game {

/// The jingle of something newly built or upgraded.
void PlayBuildSound();
/// The confetti above it.
void SpawnBuildEffect(Vec3 position);

}  // namespace game
