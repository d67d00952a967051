#pragma once

#include "platform/services/Service.h"

namespace Platform {

/// The device's vibration.
class Haptics : public Service<Haptics> {
public:
    /// One that stays still. The host provides the device's own.
    static std::unique_ptr<Haptics> MakeLocal();
    virtual ~Haptics() = default;

    virtual void PlayLightImpact() = 0;
};

} // namespace Platform
