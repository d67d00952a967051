#pragma once

#include "platform/audio/SoundRecipe.h"

#include <vector>

namespace Platform {

/// A recipe with its notes read and laid out in time. Times are seconds.
struct Score {
    static constexpr float EchoSteps = 3;

    struct Note {
        float start = 0;
        float held = 0;
        float hz = 0;
    };

    struct Line {
        SoundTrack track;
        std::vector<Note> notes;
    };

    /// Throws `ReadError`, naming what it cannot read.
    static Score Arrange(const SoundRecipe& a_recipe);

    std::vector<Line> lines;
    float length = 0;
    float echoDelay = 0;
    float loudness = 0;
    bool loops = false;
};

} // namespace Platform
