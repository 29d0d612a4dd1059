/*
 * Plays one-shot clips through sources that may be absent, and turns sound groups on and off by
 * mixer volume. The Set methods change field and store together, while the toggles touch the mixer
 * alone, so a temporary mute leaves the player's choice intact.
 */
#include "core/AudioManager.h"

#include "core/SavedValue.h"

namespace game {
namespace {

// Decibels.
constexpr float Full = 0;
// About 0.3 of full amplitude, as 10^(-10.47 / 20) is roughly 0.3.
constexpr float Background = -10.47f;
constexpr float Silent = -80;

SavedValue<ExactlyOne> SavedSfx() { return {"SET_SFX", true}; }
SavedValue<ExactlyOne> SavedMusic() { return {"SET_MUS", true}; }
SavedValue<ExactlyOne> SavedVibration() { return {"SET_VIB", true}; }

}  // namespace

void AudioManager::OnCreate() {
    // A second instance stops here, before it can touch the mixer or the settings.
    if (!ClaimPersistentInstance()) return;
    SetSFX(SavedSfx().Get());
    SetVibration(SavedVibration().Get());
    SetMusic(SavedMusic().Get());
}

void AudioManager::PlaySFX(const AudioClip& clip) {
    if (lowAudioSource) lowAudioSource->PlayOneShot(clip);
}

void AudioManager::Play(AudioClip AudioManager::*clip, Ref<AudioSource> AudioManager::*source) {
    const AudioManager* audio = Instance().OrNull();
    // Both member pointers are resolved on the instance; a source that was not set means silence.
    if (audio && audio->*source) (audio->*source)->PlayOneShot(audio->*clip);
}

void AudioManager::PlayOneTime(const AudioClip& clip) {
    // A clip asked for while another still plays is dropped, not queued.
    if (oneTimeAudioSource && !oneTimeAudioSource->IsPlaying()) oneTimeAudioSource->PlayOneShot(clip);
}

void AudioManager::PlayMoneyCollect() {
    if (!moneyCollect.empty()) PlaySFX(Random::Pick(moneyCollect));
}

void AudioManager::SetSFX(bool on) {
    sfx = on;
    SFXToggle(on);
    SavedSfx().Set(on);
}

void AudioManager::SetMusic(bool on) {
    music = on;
    Audio::SetMixerParameter(musicMixer.volumeParameter, on ? Full : Silent);
    SavedMusic().Set(on);
}

void AudioManager::SetVibration(bool on) {
    vibration = on;
    SavedVibration().Set(on);
}

void AudioManager::MusicToggle(bool on) {
    // On means Background here, quieter than the Full of SetMusic.
    Audio::SetMixerParameter(musicMixer.volumeParameter, on ? Background : Silent);
}

void AudioManager::SFXToggle(bool on) { Audio::SetMixerParameter(sfxMixer.volumeParameter, on ? Full : Silent); }

void AudioManager::VolumeDownMusic() {
    if (musicAudioSource) Run(FadeMusicOut());
}

Routine AudioManager::FadeMusicOut() {
    // From volume 1 this takes about half a second. It lowers the source, not the mixer.
    constexpr float Step = 0.2f;
    while ((musicAudioSource->volume -= Step) > 0) co_await Seconds(0.1f);
    musicAudioSource->volume = 0;
    musicAudioSource->Stop();
}

}  // namespace game
