/*
 * Saves and restores the engine's pause state through one shared flag. `SoundMute` and `SoundOpen`
 * must alternate, because a second mute in a row would remember the pause made by the first.
 */
#include "platform/sdk/Sound.h"

#include "core/Game.h"
#include "engine/audio/Audio.h"
#include "platform/sdk/SdkLog.h"

namespace game::Orvo {
namespace {

constexpr SdkLog TraceSound("Sound");

Global<bool> audioListennerPause{false};

}  // namespace

void Sound::SoundMute() {
    TraceSound("Sound 保存打开广告前，音效状态");
    *audioListennerPause = Audio::Paused();
    Audio::SetPaused(true);
}

void Sound::SoundOpen() {
    TraceSound("Sound 恢复打开广告前，音效状态");
    Audio::SetPaused(*audioListennerPause);
}

void Sound::SoundStatus() {
    TraceSound("Sound 保存当前，音效状态");
    *audioListennerPause = Audio::Paused();
}

}  // namespace game::Orvo
