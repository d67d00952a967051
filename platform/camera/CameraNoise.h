#pragma once

#include "platform/scene/Component.h"

namespace Platform {

struct CameraView;

/// Shakes the virtual camera on its object for as long as it is enabled, in scaled time.
class CameraNoise final : public Component {
public:
    void Shake(CameraView& a_view) const;

private:
    float m_amplitude = 0.18F; ///< World units, sideways and up.
    float m_roll = 0.4F;       ///< Degrees.
    float m_frequency = 9;     ///< Swings a second.

    AUTHORED_FIELDS(CameraNoise, Component, m_amplitude, m_roll, m_frequency)
};

} // namespace Platform
