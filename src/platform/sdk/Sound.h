#pragma once

/// Keeps the game quiet during an advertisement.
namespace game::Orvo::Sound {

/// Remembers whether the audio is paused, and pauses it.
void SoundMute();
/// Goes back to what was remembered.
void SoundOpen();
/// Only remembers.
void SoundStatus();

}  // namespace game::Orvo::Sound
