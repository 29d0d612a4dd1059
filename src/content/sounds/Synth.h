#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace content {

enum class Timbre {
    Soft,  ///< A plain tone that dies away.
    Marimba,
    Bell,
    Pluck,
    Bass,
    Motor,  ///< A held, buzzing tone.
    Hit,    ///< Noise around the pitch, dying away.
    Air,    ///< Noise around the pitch, swelling and ebbing.
};

struct Note {
    Timbre timbre = Timbre::Soft;
    /// In seconds.
    float start = 0;
    float length = 0.2f;
    /// In semitones: 69 is the A of 440 Hz.
    float pitch = 69;
    float volume = 1;
    /// Semitones by which the pitch slides over the note's length.
    float glide = 0;
};
using Notes = std::vector<Note>;

/// The pitches one after the other, `gap` seconds apart, each a copy of `first`.
Notes Arpeggio(Note first, float gap, std::initializer_list<float> pitches);
Notes operator+(Notes a, const Notes& b);

/// As long as its notes, and scaled so that its loudest sample is `peak`.
engine::AudioClip MakeSound(std::string name, float peak, Notes notes);
/// What rings past the end is heard at the start, so that it loops without a seam.
engine::AudioClip MakeLoop(std::string name, float peak, float seconds, Notes notes);

/// The restaurant's tune.
engine::AudioClip MakeMusic();

}  // namespace content
