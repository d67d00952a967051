/*
 * Plays a short, weak rumble through SDL, on a device picked once at construction.
 */
#include "platform/host/RumbleHaptics.h"

#include <SDL.h>

namespace Platform {

namespace {

constexpr float LightStrength = 0.35F;
constexpr Uint32 LightMilliseconds = 25;

} // namespace

RumbleHaptics::RumbleHaptics() : m_started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    const int count = m_started ? SDL_NumHaptics() : 0;
    for (int i = 0; i < count && !m_device; ++i) {
        m_device.reset(SDL_HapticOpen(i));
        // A device that opens but cannot rumble is closed again, so that the loop tries the next.
        if (m_device && SDL_HapticRumbleInit(m_device.get()) != 0) m_device.reset();
    }
}

RumbleHaptics::~RumbleHaptics() {
    // Closed by hand, as the member would otherwise outlive the subsystem it belongs to.
    m_device.reset();
    if (m_started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void RumbleHaptics::PlayLightImpact() {
    if (m_device) SDL_HapticRumblePlay(m_device.get(), LightStrength, LightMilliseconds);
}

} // namespace Platform
