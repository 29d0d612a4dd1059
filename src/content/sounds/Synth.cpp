/*
 * Turns lists of notes into sound clips. `MakeLoop` stores the notes in a function that renders
 * them when called: `Mix` shapes each note as a tone or as filtered noise and adds it to the
 * track, which is then scaled to the wanted peak. `MakeSound` is the same with a length taken from
 * the notes. Because of the scaling, a note's volume counts only relative to the others in its
 * clip.
 */
#include "content/sounds/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/Random.h"

namespace content {
namespace {

using namespace engine;

constexpr float Rate = SoundClip::SampleRate;
// Every note begins and ends in silence, over this long, so that none clicks.
constexpr float AttackSeconds = 0.004f;
constexpr float ReleaseSeconds = 0.02f;

struct Partial {
    float ratio = 0;
    float volume = 0;
    /// It falls to 1/e this many times over the note's length.
    float decay = 0;
};

// Timbres with fewer than four partials leave the rest at volume 0, which `AddTone` skips.
std::array<Partial, 4> PartialsOf(Timbre timbre) {
    switch (timbre) {
        case Timbre::Marimba: return {{{1, 1, 4.5f}, {4, 0.22f, 14}, {9.2f, 0.04f, 30}}};
        case Timbre::Bell: return {{{1, 1, 4}, {2, 0.3f, 6}, {2.76f, 0.18f, 8}, {5.4f, 0.05f, 14}}};
        case Timbre::Pluck: return {{{1, 1, 4}, {2, 0.45f, 6}, {3, 0.22f, 9}, {4, 0.1f, 12}}};
        case Timbre::Bass: return {{{1, 1, 1.8f}, {2, 0.45f, 3}, {3, 0.15f, 6}}};
        case Timbre::Motor: return {{{1, 1, 0}, {2, 0.5f, 0}, {3, 0.3f, 0}, {5, 0.12f, 0}}};
        default: return {{{1, 1, 4}}};
    }
}

/// Radians a sample.
float StepAt(const Note& note, float progress) {
    // Twelve semitones double the frequency: pitch 69 gives 440 Hz and 81 gives 880.
    return 2 * Pi * 440 * std::exp2((note.pitch + note.glide * progress - 69) / 12) / Rate;
}

void AddTone(const Note& note, std::vector<float>& wave) {
    const auto count = static_cast<float>(wave.size());
    // The factor for one sample: applied over the whole note it multiplies the frequency by
    // 2^(glide / 12), so a glide of 12 ends an octave up.
    const double slide = std::exp2(note.glide / 12.0 / count);
    for (const Partial& partial : PartialsOf(note.timbre)) {
        double step = StepAt(note, 0) * partial.ratio;
        // A step of Pi is half the sample rate. A partial at or above that would be heard as a
        // false, lower tone.
        if (partial.volume == 0 || step >= Pi) continue;
        const float fall = std::exp(-partial.decay / count);
        float level = partial.volume;
        double phase = 0;
        for (float& sample : wave) {
            sample += level * std::sin(static_cast<float>(phase));
            level *= fall;
            // The step is stretched first and then added, so the glide advances with each sample.
            phase += step *= slide;
            if (phase > Pi) phase -= 2 * Pi;
        }
    }
}

// The seed is the note's start in samples, so a clip renders the same each time, while noise notes
// that start apart draw different numbers.
void AddNoise(const Note& note, std::vector<float>& wave) {
    // A band-pass filter, which is stable only while its step stays below 1.
    Generator chance(static_cast<uint64_t>(note.start * Rate));
    float low = 0;
    float band = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(wave.size());
        const float step = std::min(StepAt(note, progress), 0.9f);
        low += step * band;
        band += step * (chance.Range(-1.0f, 1.0f) - low - 0.7f * band);
        const float envelope = note.timbre == Timbre::Air ? std::sin(Pi * progress) : std::exp(-6 * progress);
        // A low pitch lets a narrower band of noise through. Dividing by the root of the step
        // evens out the loudness between pitches.
        wave[i] = band * envelope / std::sqrt(step);
    }
}

void Mix(const Note& note, std::vector<float>& track) {
    std::vector<float> wave(static_cast<size_t>(note.length * Rate));
    (note.timbre == Timbre::Hit || note.timbre == Timbre::Air ? AddNoise : AddTone)(note, wave);

    auto at = static_cast<size_t>(note.start * Rate);
    for (size_t i = 0; i < wave.size(); ++i, ++at) {
        const float seconds = static_cast<float>(i) / Rate;
        const float edge = std::min({1.0f, seconds / AttackSeconds, (note.length - seconds) / ReleaseSeconds});
        // The index wraps, which folds a tail past the end back onto the start. The track must not
        // be empty.
        track[at % track.size()] += wave[i] * edge * note.volume;
    }
}

}  // namespace

Notes Arpeggio(Note first, float gap, std::initializer_list<float> pitches) {
    Notes notes;
    for (const float pitch : pitches) {
        first.pitch = pitch;
        notes.push_back(first);
        first.start += gap;
    }
    return notes;
}

Notes operator+(Notes a, const Notes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

AudioClip MakeSound(std::string name, float peak, Notes notes) {
    float seconds = 0;
    for (const Note& note : notes) seconds = std::max(seconds, note.start + note.length);
    return MakeLoop(std::move(name), peak, seconds, std::move(notes));
}

AudioClip MakeLoop(std::string name, float peak, float seconds, Notes notes) {
    auto synthesize = [peak, seconds, notes = std::move(notes)] {
        std::vector<float> track(static_cast<size_t>(std::ceil(seconds * Rate)));
        for (const Note& note : notes) Mix(note, track);
        // The greater of the two distances from 0 counts: with extremes of -2 and 1.5 and a peak
        // of 0.3, the scale is 0.15.
        const auto [lowest, highest] = std::ranges::minmax(track);
        const float scale = peak / std::max(-lowest, highest);
        for (float& sample : track) sample *= scale;
        return track;
    };
    return std::make_shared<const SoundClip>(SoundClip{std::move(name), seconds, std::move(synthesize)});
}

}  // namespace content
