#pragma once

#include "platform/audio/SoundRecipe.h"

#include <cstdint>
#include <vector>

namespace Platform {

/// The samples of one note: oscillators, filters and envelope. `a_held` is in seconds, and the release follows it.
std::vector<float> RenderNote(const SoundTrack& a_track, float a_hz, float a_held, std::uint32_t a_noiseSeed);

} // namespace Platform
