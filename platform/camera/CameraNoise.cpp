#include "platform/camera/CameraNoise.h"

#include "platform/camera/VirtualCamera.h"

#include <numbers>

namespace Platform {
namespace {

/// Within [-1, 1]. Two waves whose lengths never line up look random without drawing on the game's random numbers.
float Wobble(double a_phase) {
    return static_cast<float>(0.65 * std::sin(a_phase) + 0.35 * std::sin(a_phase * std::numbers::phi));
}

} // namespace

REGISTER_COMPONENT(CameraNoise)

void CameraNoise::Shake(CameraView& a_view) const {
    const double phase = 2 * std::numbers::pi * m_frequency * Time::Now();
    a_view.position += a_view.rotation * Vec3(Wobble(phase), Wobble(0.83 * phase + 2), 0) * m_amplitude;
    a_view.rotation *= glm::angleAxis(glm::radians(m_roll) * Wobble(0.61 * phase + 4), Vec3(0, 0, 1));
}

} // namespace Platform
