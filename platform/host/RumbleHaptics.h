#pragma once

#include "platform/services/Haptics.h"

#include <SDL_haptic.h>

namespace Platform {

/// Vibrates the first device that can rumble, and does nothing where there is none.
class RumbleHaptics final : public Haptics {
public:
    RumbleHaptics();
    RumbleHaptics(const RumbleHaptics&) = delete;
    RumbleHaptics& operator=(const RumbleHaptics&) = delete;
    ~RumbleHaptics() override;

    void PlayLightImpact() override;

private:
    bool m_started;
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> m_device{nullptr, SDL_HapticClose};
};

} // namespace Platform
