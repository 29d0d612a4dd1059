/*
 * Plays the new-item sound, and places the build effect 2 units above the given position if a
 * template is set.
 */
#include "restaurant/building/BuildEffect.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"

namespace game {

void PlayBuildSound() { AudioManager::Play(&AudioManager::newItem); }

void SpawnBuildEffect(Vec3 position) {
    constexpr float Height = 2;
    if (const Template& effect = GameManager::Instance()->createBlockVFX)
        Instantiate(effect, position + AxisY * Height);
}

}  // namespace game
