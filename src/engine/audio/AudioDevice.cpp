#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <future>
#include <map>

#include "engine/audio/Voice.h"
#include "engine/base/Error.h"

namespace engine {
namespace {

constexpr int ChannelCount = 48;
constexpr int BufferSamples = 1024;
// From silence to full volume in 10 ms: too slow to click, too quick to hear as a fade.
constexpr float GainStep = 1 / (0.01f * SoundClip::SampleRate);
// The limiter leaves everything quieter than this untouched.
constexpr float LimiterKnee = 0.7f;

std::span<float> SamplesOf(void* stream, int bytes) {
    return {static_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)};
}

void Limit(void*, Uint8* stream, int bytes) {
    constexpr float Headroom = 1 - LimiterKnee;
    for (float& sample : SamplesOf(stream, bytes)) {
        const float excess = std::abs(sample) - LimiterKnee;
        if (excess > 0) sample = std::copysign(LimiterKnee + Headroom * std::tanh(excess / Headroom), sample);
    }
}

/// The sound libraries complain at length on the terminal when there is no device, which is no fault here.
class QuietTerminal {
public:
    QuietTerminal() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietTerminal() {
        dup2(terminal, STDERR_FILENO);
        close(terminal);
    }

private:
    int terminal = dup(STDERR_FILENO);
};

struct Recording {
    std::future<std::vector<float>> pending;
    std::vector<float> samples;
    Mix_Chunk chunk{};

    /// Null until the samples are there, and for ever if there are none.
    Mix_Chunk* Chunk() {
        if (pending.valid() && pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            Guarded([this] { samples = pending.get(); });
            chunk = {.abuf = reinterpret_cast<Uint8*>(samples.data()),
                     .alen = static_cast<Uint32>(samples.size() * sizeof(float)),
                     .volume = MIX_MAX_VOLUME};
        }
        return samples.empty() ? nullptr : &chunk;
    }
};

/// The mixer's own volume moves in audible steps, so each channel glides towards its gain sample by sample.
struct Channel {
    std::shared_ptr<Voice> voice;
    bool loops = false;
    std::atomic<float> wantedGain = 0;
    std::atomic<float> gain = 0;

    static void Glide(int, void* stream, int bytes, void* self) {
        Channel& channel = *static_cast<Channel*>(self);
        const float wanted = channel.wantedGain;
        float now = channel.gain;
        for (float& sample : SamplesOf(stream, bytes)) {
            now = std::clamp(wanted, now - GainStep, now + GainStep);
            sample *= now;
        }
        channel.gain = now;
    }
};

}  // namespace

struct AudioDevice::State {
    std::map<AudioClip, Recording> recordings;
    std::array<Channel, ChannelCount> channels;

    Mix_Chunk* ChunkOf(const AudioClip& clip) {
        const auto [entry, isNew] = recordings.try_emplace(clip);
        if (isNew && clip->synthesize) entry->second.pending = std::async(std::launch::async, clip->synthesize);
        return entry->second.Chunk();
    }

    void Start(const std::shared_ptr<Voice>& voice) {
        Mix_Chunk* chunk = ChunkOf(voice->clip);
        const auto free = std::ranges::find(channels, nullptr, &Channel::voice);
        if (!chunk || free == channels.end()) return;
        const int index = static_cast<int>(free - channels.begin());
        free->voice = voice;
        free->loops = voice->Loops();
        free->gain = 0;
        free->wantedGain = voice->Gain();
        Mix_UnregisterAllEffects(index);
        Mix_RegisterEffect(index, Channel::Glide, nullptr, &*free);
        Mix_PlayChannel(index, chunk, free->loops ? -1 : 0);
    }

    void Follow(int index, bool held) {
        Channel& channel = channels[static_cast<size_t>(index)];
        if (!channel.voice) return;
        // The simulation lets go of a voice when it ends.
        const bool ended = channel.voice.use_count() == 1;
        const bool cut = channel.voice->stopped || (ended && channel.loops);
        channel.wantedGain = cut || held ? 0 : channel.voice->Gain();

        const bool silent = channel.gain == 0;
        if (cut && silent) Mix_HaltChannel(index);
        if (held && silent) Mix_Pause(index);
        if (!held) Mix_Resume(index);
        if (ended && !Mix_Playing(index)) channel.voice.reset();
    }
};

AudioDevice::AudioDevice() {
    const QuietTerminal quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudioDevice(SoundClip::SampleRate, AUDIO_F32SYS, 1, BufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(ChannelCount);
    Mix_SetPostMix(Limit, nullptr);
    state = std::make_unique<State>();
}

AudioDevice::~AudioDevice() {
    if (!state) return;
    // Long enough for the last fade to leave the buffers.
    constexpr Uint32 FadeMilliseconds = 2 * 1000 * BufferSamples / SoundClip::SampleRate;
    for (Channel& channel : state->channels) channel.wantedGain = 0;
    if (Mix_Playing(-1) > 0) SDL_Delay(FadeMilliseconds);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Update(bool inBackground) {
    if (!state) return;
    const bool held = inBackground || Audio::Paused();
    for (int index = 0; index < ChannelCount; ++index) state->Follow(index, held);
    if (held) return;

    for (const auto& voice : Audio::Voices()) {
        if (std::ranges::find(state->channels, voice, &Channel::voice) == state->channels.end()) state->Start(voice);
    }
    // Clips that nobody else holds cannot be played again.
    for (auto entry = state->recordings.begin(); entry != state->recordings.end();) {
        const bool unused = entry->first.use_count() == 1 && entry->second.Chunk();
        entry = unused ? state->recordings.erase(entry) : std::next(entry);
    }
}

}  // namespace engine
