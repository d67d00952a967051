/*
 * Provides haptics that accept every request and do nothing, for use without a vibrating device.
 */
#include "platform/services/Haptics.h"

namespace Platform {

namespace {

class StillHaptics final : public Haptics {
public:
    void PlayLightImpact() override {}
};

} // namespace

std::unique_ptr<Haptics> Haptics::MakeLocal() {
    return std::make_unique<StillHaptics>();
}

} // namespace Platform
