/*
 * Defines the game's sound clips as short lists of notes and assembles the `AudioManager` that
 * plays them. The `Add...Clips` helpers fill the manager's clip fields, and `MakeAudioManager`
 * then creates the audio sources and gives three of them a looping clip. The clips must therefore
 * exist before the sources do. A note's values stand in the order timbre, start, length, pitch,
 * volume, glide, and those left out keep the defaults of `Note`.
 */
#include "content/sounds/Sounds.h"

#include "content/sounds/Synth.h"
#include "core/AudioManager.h"

namespace content {
namespace {

using enum Timbre;

/// The music plays softly under the first clean-up, and swells when the restaurant opens.
constexpr float FirstMusicVolume = 0.4f;

/// A steady sound, from swells that overlap.
Notes Rush(float seconds, float pitch, float volume) {
    // For 2 seconds the swells start at 0, 0.5, 1 and 1.5 and last 1 second each, so two sound at
    // a time, half a swell apart. Their envelopes are then a sine and a cosine, whose squares add
    // up to 1, which keeps the loudness even. The last swell runs to 2.5, so this needs `MakeLoop`
    // with the same `seconds` to carry its tail to the start.
    constexpr int Swells = 4;
    Notes notes;
    for (int i = 0; i < Swells; ++i) {
        notes.push_back({Air, seconds * static_cast<float>(i) / Swells, 2 * seconds / Swells, pitch, volume});
    }
    return notes;
}

void AddMoneyClips(AudioManager& audio) {
    audio.coin = MakeSound("coin", 0.3f, {{Bell, 0, 0.09f, 83}, {Bell, 0.07f, 0.35f, 88}});
    // Eight notes 0.05 seconds apart fill the 0.4 seconds exactly, so the run repeats without a
    // pause.
    audio.moneyBill =
        MakeLoop("moneyBill", 0.2f, 0.4f, Arpeggio({Marimba, 0, 0.08f}, 0.05f, {84, 88, 86, 91, 84, 89, 86, 93}));
    audio.gemCollect = MakeSound("gemCollect", 0.3f, Arpeggio({Bell, 0, 0.4f}, 0.05f, {90, 94, 97, 102}));
    audio.collectAllMoney =
        MakeSound("collectAllMoney", 0.4f, Arpeggio({Bell, 0, 0.3f}, 0.045f, {79, 84, 81, 86, 84, 88, 86, 91, 93, 96}));
    // Three variants of one sound, each a short note followed by a longer one 5 semitones higher.
    for (const float pitch : {86.0f, 88.0f, 91.0f}) {
        audio.moneyCollect.push_back(MakeSound(fmt::format("moneyCollect{}", pitch), 0.2f,
                                               {{Bell, 0, 0.06f, pitch}, {Bell, 0.04f, 0.18f, pitch + 5}}));
    }
}

void AddRewardClips(AudioManager& audio) {
    audio.newItem = MakeSound(
        "newItem", 0.45f, Arpeggio({Marimba, 0, 0.45f}, 0.07f, {72, 76, 79, 84}) + Notes{{Soft, 0, 0.15f, 50, 1, 14}});
    audio.newItem2 = MakeSound("newItem2", 0.4f, Arpeggio({Pluck, 0, 0.4f}, 0.1f, {67, 72, 76, 79, 76, 84}));
    audio.upgrade = MakeSound("upgrade", 0.4f, {{Pluck, 0, 0.3f, 64, 1, 12}, {Bell, 0.2f, 0.5f, 88, 0.7f}});
    audio.upgradeVac = MakeSound("upgradeVac", 0.35f, {{Motor, 0, 0.4f, 48, 0.4f, 19}, {Bell, 0.36f, 0.5f, 86}});
    // The pitch of 0 is a placeholder that `Arpeggio` overwrites. It is there because volume and
    // glide come after it.
    audio.lostObject = MakeSound("lostObject", 0.35f, Arpeggio({Soft, 0, 0.3f, 0, 1, 2}, 0.09f, {76, 83, 88}));
    audio.clean = MakeSound(
        "clean", 0.4f,
        Arpeggio({Bell, 0, 0.8f}, 0.06f, {84, 86, 88, 91, 93, 96, 100}) + Notes{{Air, 0, 0.7f, 100, 0.2f, 14}});
    audio.washEnd = MakeSound("washEnd", 0.3f, {{Soft, 0, 0.1f, 86, 0.7f, 7}, {Bell, 0.09f, 0.45f, 96}});
    // Two nearly equal pitches: 1760 Hz and about 8 Hz more, so the ring throbs some eight times a
    // second.
    audio.bell = MakeSound("bell", 0.35f, {{Bell, 0, 1.1f, 93}, {Bell, 0, 1.1f, 93.08f, 0.6f}});
}

void AddSmallClips(AudioManager& audio) {
    audio.pop = MakeSound("pop", 0.2f, {{Soft, 0, 0.07f, 67, 1, 14}});
    audio.click = MakeSound("click", 0.3f, {{Marimba, 0, 0.07f, 81, 1, -3}});
    audio.countDown = MakeSound("countDown", 0.3f, {{Pluck, 0, 0.2f, 81}});
    audio.zoom = MakeSound("zoom", 0.2f, {{Air, 0, 0.4f, 72, 1, 22}});
    audio.breathe = MakeSound("breathe", 0.2f, {{Air, 0, 0.45f, 82, 1, 5}, {Air, 0.45f, 0.6f, 80, 0.7f, -7}});
    audio.poof = MakeSound("poof", 0.35f, {{Hit, 0, 0.45f, 80, 1, -20}, {Soft, 0, 0.2f, 52, 0.8f, -10}});
    audio.breakWood =
        MakeSound("breakWood", 0.45f,
                  Arpeggio({Marimba, 0, 0.12f}, 0.07f, {55, 62, 51, 58, 53}) + Notes{{Hit, 0, 0.3f, 86, 1, -12}});
}

void AddMachineClips(AudioManager& audio) {
    // The length of the loop must equal the one given to `Rush`, or the swells no longer meet at
    // the seam.
    audio.vacuumWorking = MakeLoop("vacuumWorking", 0.13f, 2, Rush(2, 52, 1) + Rush(2, 78, 0.6f) + Rush(2, 95, 0.2f));
    audio.vacuumEnd = MakeSound("vacuumEnd", 0.2f, {{Bass, 0, 0.8f, 57, 1, -24}, {Hit, 0, 0.8f, 78, 0.8f, -24}});
    audio.jetSki = MakeSound("jetSki", 0.25f, {{Motor, 0, 1, 45, 0.6f, 7}, {Air, 0, 1, 92}});
    audio.carEngine = MakeSound("carEngine", 0.25f, {{Motor, 0, 0.35f, 33, 1, 9}, {Motor, 0.3f, 0.8f, 36, 1, 12}});
    audio.carExplosion = MakeSound("carExplosion", 0.5f, {{Hit, 0, 1.1f, 62, 1, -24}, {Soft, 0, 0.6f, 43, 1, -14}});
}

}  // namespace

Ref<Object> MakeAudioManager() {
    const Ref<Object> object = Object::Create("AudioManager");
    const auto audio = object->Add<AudioManager>();
    audio->mainMusic = MakeMusic();
    AddMoneyClips(*audio);
    AddRewardClips(*audio);
    AddSmallClips(*audio);
    AddMachineClips(*audio);

    // Without a clip the source stays empty and does not loop. With one it shares the clip that
    // the manager also holds.
    const auto addSource = [&](const MixerGroup& group, AudioClip loop = {}) {
        const auto source = object->Add<AudioSource>();
        source->group = group;
        // Has to be read before the next line moves `loop` away.
        source->loop = loop != nullptr;
        source->clip = std::move(loop);
        return source;
    };
    for (auto* source :
         {&audio->lowAudioSource, &audio->oneTimeAudioSource, &audio->midAudioSource, &audio->highAudioSource}) {
        *source = addSource(audio->sfxMixer);
    }
    audio->buyAudioSource = addSource(audio->sfxMixer, audio->moneyBill);
    audio->vacuumSource = addSource(audio->sfxMixer, audio->vacuumWorking);
    audio->musicAudioSource = addSource(audio->musicMixer, audio->mainMusic);
    audio->musicAudioSource->volume = FirstMusicVolume;
    // Of the sources made here, only this one is told to start by itself.
    audio->musicAudioSource->playOnEnable = true;
    return object;
}

}  // namespace content
