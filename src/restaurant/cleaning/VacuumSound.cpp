/*
 * Starts and stops the vacuum's audio source, which is looked up anew on each call and left alone
 * when there is no AudioManager or no source.
 */
#include "restaurant/cleaning/VacuumSound.h"

#include "core/AudioManager.h"
#include "engine/audio/Audio.h"

namespace game {

namespace {

Ref<AudioSource> Motor() {
    const auto audio = AudioManager::Instance();
    return audio ? audio->vacuumSource : nullptr;
}

}  // namespace

void StartVacuumSound() {
    if (Motor()) Motor()->Play();
}

void StopVacuumSound() {
    if (Motor()) Motor()->Stop();
}

void EndVacuumSound() {
    AudioManager::Play(&AudioManager::vacuumEnd);
    StopVacuumSound();
}

}  // namespace game
