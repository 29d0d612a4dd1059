/*
 * Keeps the list of playing sounds and ages it by the time it is given, without touching a sound
 * device. Starting a sound appends a shared Voice, stopping one marks and removes it, and Advance
 * drops those that ran out. Whoever else holds a Voice can tell from its stopped flag whether it
 * was cut short.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/Voice.h"
#include "engine/base/Global.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr float SilentDecibels = -80;
// Shots pile up while the sound is paused; beyond this many they are dropped.
constexpr size_t MaxVoices = 32;

struct AudioState {
    std::vector<std::shared_ptr<Voice>> voices;
    std::map<std::string, float, std::less<>> parameters;
    bool paused = false;
};

Global<AudioState> state;

void Start(Voice voice) {
    if (!voice.clip || !voice.source->ActiveAndEnabled()) return;
    // The limit turns away one-shots only; a source's own clip still starts when the list is full.
    if (voice.oneShot && state->voices.size() >= MaxVoices) return;
    voice.startFrame = Time::FrameCount();
    state->voices.push_back(std::make_shared<Voice>(std::move(voice)));
}

template <class Predicate>
void StopWhere(Predicate matches) {
    // This assigns on purpose: the shared voice learns that it was cut before the list lets go of
    // it.
    std::erase_if(state->voices, [&](const auto& voice) { return voice->stopped = matches(*voice); });
}

}  // namespace

float Voice::Gain() const {
    if (!source) return 0;
    const float decibels = Audio::MixerParameter(source->group.volumeParameter);
    // Every 20 decibels are a factor of ten: at -20, a volume of 0.5 and a scale of 1 give 0.05.
    // At -80 or below the result is exactly 0.
    const float gain = source->volume * volumeScale * std::pow(10.0f, decibels / 20);
    return decibels > SilentDecibels && gain > 0 ? std::min(gain, 1.0f) : 0;
}

void AudioSource::Play() {
    // Restarts the source's own clip but lets its one-shots ring on. This happens even if the new
    // clip is then refused as empty.
    StopWhere([this](const Voice& voice) { return voice.source.OrNull() == this && !voice.oneShot; });
    Start({.source = this, .clip = clip});
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    Start({.source = this, .clip = shot, .oneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
    StopWhere([this](const Voice& voice) { return voice.source.OrNull() == this; });
}

bool AudioSource::IsPlaying() const {
    // One-shots count too, and so do voices held by the pause.
    return std::ranges::any_of(state->voices, [this](const auto& voice) { return voice->source.OrNull() == this; });
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void Audio::SetMixerParameter(std::string_view name, float decibels) {
    state->parameters.insert_or_assign(std::string(name), decibels);
}

float Audio::MixerParameter(std::string_view name) {
    const auto found = state->parameters.find(name);
    return found != state->parameters.end() ? found->second : 0;
}

bool Audio::Paused() { return state->paused; }
void Audio::SetPaused(bool paused) { state->paused = paused; }
std::span<const std::shared_ptr<Voice>> Audio::Voices() { return state->voices; }

void Audio::Advance(float unscaledSeconds) {
    if (state->paused) return;
    for (const auto& voice : state->voices) {
        // This frame's time passed before a sound that was started in it.
        if (voice->startFrame != Time::FrameCount()) voice->elapsed += unscaledSeconds;
        // Keeps the remainder, so a 2 s loop at 2.1 s goes on from 0.1 s. A length of 0 would make
        // fmod return NaN.
        if (voice->Loops() && voice->clip->seconds > 0)
            voice->elapsed = std::fmod(voice->elapsed, voice->clip->seconds);
    }
    // Looping is asked afresh each time, so a loop that is switched off plays its current round to
    // the end.
    std::erase_if(state->voices,
                  [](const auto& voice) { return !voice->Loops() && voice->elapsed >= voice->clip->seconds; });
}

}  // namespace engine
