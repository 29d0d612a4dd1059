#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/Audio.h"

namespace engine {

/// One playing of a clip, as the simulation sees it. A sound device follows these.
struct Voice {
    Ref<AudioSource> source;
    AudioClip clip;
    bool oneShot = false;
    float volumeScale = 1;
    int64_t startFrame = 0;
    float elapsed = 0;
    /// Cut short. One that merely ran out may ring on in a device that started it late.
    bool stopped = false;

    bool Loops() const { return !oneShot && source && source->loop; }
    /// In 0..1, from the source's volume and its group's.
    float Gain() const;
};

namespace Audio {

/// Those that are playing, or held by the pause. Starting or stopping a sound invalidates the span.
std::span<const std::shared_ptr<Voice>> Voices();

}  // namespace Audio
}  // namespace engine
