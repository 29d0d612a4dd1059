#pragma once

#include "core/Instanced.h"
#include "engine/audio/Audio.h"

namespace game {

/// The game's sounds and the player's sound settings. It outlives scenes, so its sources belong under its object.
class AudioManager final : public Instanced<AudioManager> {
public:
    MixerGroup masterMixer;
    MixerGroup musicMixer{"MusicVolume"};
    MixerGroup sfxMixer{"SFXVolume"};

    /// The scene gives each source its group, and starts the music.
    Ref<AudioSource> musicAudioSource;
    Ref<AudioSource> lowAudioSource;
    Ref<AudioSource> oneTimeAudioSource;
    Ref<AudioSource> midAudioSource;
    Ref<AudioSource> highAudioSource;
    Ref<AudioSource> buyAudioSource;
    Ref<AudioSource> vacuumSource;

    AudioClip mainMusic, newItem, upgrade, coin, pop, breathe, upgradeVac, click, jetSki, moneyBill, lostObject,
        newItem2, gemCollect, carEngine, carExplosion, clean, collectAllMoney, zoom, vacuumWorking, vacuumEnd,
        breakWood, poof, bell, countDown, washEnd;
    std::vector<AudioClip> moneyCollect;

    /// Mixed over whatever is playing.
    void PlaySFX(const AudioClip& clip);
    /// The same for one of its own clips, and silent without an instance: `AudioManager::Play(&AudioManager::click)`.
    static void Play(AudioClip AudioManager::*clip,
                     Ref<AudioSource> AudioManager::*source = &AudioManager::lowAudioSource);
    /// Only when the one before it has ended.
    void PlayOneTime(const AudioClip& clip);
    void PlayMoneyCollect();

    // The settings, saved at once.
    bool SFX() const { return sfx; }
    void SetSFX(bool on);
    bool Music() const { return music; }
    void SetMusic(bool on);
    bool Vibration() const { return vibration; }
    void SetVibration(bool on);

    // These change the volume and no setting.
    void MusicToggle(bool on);
    void SFXToggle(bool on);
    void VolumeDownMusic();

private:
    void OnCreate() override;

    Routine FadeMusicOut();

    bool sfx = true;
    bool music = true;
    bool vibration = true;
};

}  // namespace game
