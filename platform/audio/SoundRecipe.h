#pragma once

#include "platform/core/Reflection.h"

#include <string>
#include <vector>

namespace Platform {

enum class EWave { SINE, TRIANGLE, SQUARE, SAW, NOISE };
ENUM_NAMES(EWave, SINE, TRIANGLE, SQUARE, SAW, NOISE)

/// One instrument of a recipe and what it plays. Times are seconds and intervals semitones.
struct SoundTrack {
    EWave wave = EWave::SINE;
    /// The pitch of an "x" note.
    float hz = 440;
    float transpose = 0;
    /// A note starts this far from its pitch and settles on it in about `sweepTime`.
    float sweep = 0;
    float sweepTime = 0.05f;
    float vibrato = 0;
    /// Adds a second oscillator this far from the first.
    float detune = 0;
    /// Phase modulation, for bells and mallets: the modulator's ratio to the pitch, and its depth, which fades.
    float fmRatio = 1;
    float fmDepth = 0;

    float attack = 0.003f;
    /// The time in which the level sinks to `sustain`.
    float decay = 0.2f;
    float sustain = 0;
    float release = 0.05f;

    /// The low-pass filter, in hertz; 0 for none. It starts `cutoffSweep` octaves away and settles in `cutoffTime`.
    float cutoff = 0;
    float cutoffSweep = 0;
    float cutoffTime = 0.1f;
    float resonance = 0.7f;
    float highpass = 0;

    float gain = 1;
    float pan = 0;
    /// How much goes to the echo and to the reverberation.
    float echo = 0;
    float room = 0;

    /// Words, each lasting `every` steps: a note ("F#4"), notes together ("C4+E4"), "x" for `hz`, a digit for that
    /// tone of the bar's chord, "*" for the whole chord, "-" to hold and "." to rest; "|" is for the eye. Without notes
    /// the track plays `hz` once, for as long as it decays.
    std::vector<std::string> notes;
    int every = 1;
    float delay = 0;
    /// In a loop the notes repeat from `fromBar` up to `toBar` (0: the end).
    int fromBar = 0;
    int toBar = 0;

    RECORD_FIELDS(SoundTrack, wave, hz, transpose, sweep, sweepTime, vibrato, detune, fmRatio, fmDepth, attack, decay,
                  sustain, release, cutoff, cutoffSweep, cutoffTime, resonance, highpass, gain, pan, echo, room, notes,
                  every, delay, fromBar, toBar)
};

/// How to synthesise a sound effect or, when it has chords, a seamless loop of music.
struct SoundRecipe {
    static constexpr int StepsPerBar = 16;

    /// The average level of the loudest tenth of a second, in decibels below full scale.
    float loudness = -20;
    float step = 0.06f;
    /// The part of a step by which every second step is late.
    float swing = 0;
    /// One word for each bar of the loop, such as "F3+A3+C4".
    std::vector<std::string> chords;
    std::vector<SoundTrack> tracks;
    /// Further takes of the sound, each this many semitones away.
    std::vector<float> variants;

    RECORD_FIELDS(SoundRecipe, loudness, step, swing, chords, tracks, variants)
};

} // namespace Platform
