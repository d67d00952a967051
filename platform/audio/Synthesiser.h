#pragma once

#include "platform/audio/Score.h"
#include "platform/audio/Waveform.h"

namespace Platform {

/// Renders a score at its loudness, or as near to it as its peaks allow. A variant is the same score `a_transpose`
/// semitones away, with noise of its own. Touches nothing of the engine, so any thread may call it.
Waveform Synthesise(const Score& a_score, float a_transpose = 0);

} // namespace Platform
