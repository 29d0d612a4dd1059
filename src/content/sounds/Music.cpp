/*
 * Composes the background tune as a list of notes and hands it to the synthesizer as a loop.
 * `MakeMusic` plays the verse on one lead, again on another, and then the bridge: 24 bars of about
 * 2.14 seconds, some 51.4 in all. `AddBar` sets a bar's melody over the accompaniment that
 * `AddBeat` derives from its chord.
 */
#include <array>

#include "content/sounds/Synth.h"

namespace content {
namespace {

constexpr float Beat = 60.0f / 112;
constexpr float BarSeconds = 4 * Beat;
/// The second half of each beat comes late.
constexpr float Swing = 0.6f;

struct Chord {
    float bass;
    std::array<float, 3> voices;
};

// The voices are arranged to stay between 59 and 69 whatever the chord, so the harmony moves in
// small steps below the melody.
constexpr Chord C{48, {60, 64, 67}};
constexpr Chord Dm{50, {62, 65, 69}};
constexpr Chord Em{52, {59, 64, 67}};
constexpr Chord F{41, {60, 65, 69}};
constexpr Chord G{43, {59, 62, 67}};
constexpr Chord Am{45, {60, 64, 69}};

struct Bar {
    Chord chord;
    /// In half beats; 0 is a rest.
    std::array<float, 8> melody;
};

constexpr Bar Verse[] = {
    {C, {76, 0, 79, 76, 72, 0, 74, 76}},   {Am, {81, 0, 79, 76, 0, 0, 72, 0}},  {F, {77, 0, 81, 77, 72, 0, 74, 77}},
    {G, {79, 0, 0, 74, 0, 71, 74, 0}},     {C, {76, 0, 79, 76, 72, 0, 74, 76}}, {Am, {84, 0, 83, 81, 0, 0, 76, 0}},
    {Dm, {77, 76, 74, 0, 79, 77, 74, 71}}, {C, {72, 0, 67, 69, 72, 0, 0, 0}},
};

constexpr Bar Bridge[] = {
    {F, {81, 81, 0, 84, 0, 81, 77, 0}},  {G, {79, 79, 0, 83, 0, 79, 74, 0}},  {Em, {76, 0, 79, 0, 83, 81, 79, 0}},
    {Am, {81, 0, 0, 76, 72, 74, 76, 0}}, {Dm, {77, 77, 0, 81, 0, 77, 74, 0}}, {C, {76, 76, 0, 79, 0, 76, 72, 0}},
    {Dm, {74, 0, 76, 77, 0, 81, 0, 77}}, {G, {79, 0, 77, 0, 74, 0, 71, 74}},
};

void AddBeat(Notes& notes, float start, int beat, const Chord& chord) {
    const float offBeat = start + Swing * Beat;
    notes.push_back({Timbre::Hit, start, 0.05f, 116, 0.07f});
    notes.push_back({Timbre::Hit, offBeat, 0.07f, 116, 0.11f});
    if (beat % 2 == 0) {
        notes.push_back({Timbre::Soft, start, 0.16f, 47, 0.7f, -16});
        // The root on the first beat and the fifth, 7 semitones up, on the third: 48 and then 55
        // for C.
        notes.push_back({Timbre::Bass, start, 0.9f * Beat, chord.bass + (beat == 0 ? 0.0f : 7.0f), 0.5f});
    } else {
        notes.push_back({Timbre::Hit, start, 0.13f, 93, 0.2f});
        for (const float voice : chord.voices) notes.push_back({Timbre::Pluck, start, 0.3f, voice, 0.13f});
    }
    if (beat == 3) notes.push_back({Timbre::Bass, offBeat, 0.35f * Beat, chord.bass, 0.25f});
}

void AddBar(Notes& notes, float start, const Bar& bar, Timbre lead) {
    for (int beat = 0; beat < 4; ++beat) {
        const float beatStart = start + static_cast<float>(beat) * Beat;
        AddBeat(notes, beatStart, beat, bar.chord);
        for (const int half : {0, 1}) {
            const float pitch = bar.melody[static_cast<size_t>(2 * beat + half)];
            // A rest must be skipped, since pitch 0 is itself a note of about 8 Hz. The bridge's
            // last note starts about 0.21 seconds before the end, so some 0.39 of its 0.6 seconds
            // wrap round to the start of the loop.
            if (pitch > 0) notes.push_back({lead, beatStart + (half == 1 ? Swing * Beat : 0), 0.6f, pitch, 0.5f});
        }
    }
}

}  // namespace

engine::AudioClip MakeMusic() {
    Notes notes;
    float seconds = 0;
    // `seconds` is both the start of the next bar and, after the last section, the length of the
    // loop.
    const auto play = [&](const auto& section, Timbre lead) {
        for (const Bar& bar : section) {
            AddBar(notes, seconds, bar, lead);
            seconds += BarSeconds;
        }
    };
    play(Verse, Timbre::Marimba);
    play(Verse, Timbre::Bell);
    play(Bridge, Timbre::Marimba);
    return MakeLoop("mainMusic", 0.3f, seconds, std::move(notes));
}

}  // namespace content
