#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A mono sound. The simulation needs only its length; the samples are made when a sound device first wants them,
/// possibly on another thread.
struct SoundClip {
    static constexpr int SampleRate = 44100;

    std::string name;
    float seconds = 0;
    /// Samples in -1..1.
    std::function<std::vector<float>()> synthesize;
};
using AudioClip = std::shared_ptr<const SoundClip>;

/// Sources of one group share a volume: the mixer parameter of that name.
struct MixerGroup {
    std::string volumeParameter;
};

/// Plays clips. Whether it is playing follows the game's clock, so it is the same with and without a sound device.
/// Hiding it stops it. An empty clip is ignored.
class AudioSource final : public Component {
public:
    AudioClip clip;
    MixerGroup group;
    float volume = 1;
    bool loop = false;
    bool playOnEnable = false;

    /// Starts `clip` from its beginning.
    void Play();
    /// Mixed over whatever it is playing.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

namespace Audio {

/// In decibels: 0 until set, and silent at -80.
void SetMixerParameter(std::string_view name, float decibels);
float MixerParameter(std::string_view name);

/// The global pause holds every sound where it is.
bool Paused();
void SetPaused(bool paused);

/// The engine's step.
void Advance(float unscaledSeconds);

}  // namespace Audio
}  // namespace engine
