/*
 * Asks the mode's camera for a shake at the object's position, with an optional haptic pulse.
 */
#include "game/combat/camera/CameraController.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/modes/GameMode.h"

namespace Qelvar {

/// Shakes the camera once, when its object starts.
class CameraShakeTrigger final : public Component {
    void OnStart() override {
        // The flag is set after the controllers have started, so the camera controller can be used
        // below.
        if (!GameMode::Initialized()) return;
        GameMode::I().CamController->ShakeRequest(GetTransform().Position(), m_duration);
        if (m_hapticEnable) GameInstance::HapticPlay();
    }

    float m_duration = 1;
    bool m_hapticEnable = true;

    AUTHORED_FIELDS(CameraShakeTrigger, Component, m_duration, m_hapticEnable)
};

REGISTER_COMPONENT(CameraShakeTrigger)

} // namespace Qelvar
