#include "game/Game.h"

namespace Qelvar {

/// Switches an effect on at intervals. The effect switches itself off.
class VFXEnablePeriodicaly final : public Component {
    void OnEnable() override { StartRoutine(Repeat()); }
    void OnDisable() override { StopRoutines(); }

    Task<> Repeat() {
        while (IsActiveAndEnabled()) {
            co_await Seconds(m_vfxDelayInSeconds);
            if (m_vfxObject) m_vfxObject->SetActive(true);
        }
    }

    Ref<Object> m_vfxObject;
    float m_vfxDelayInSeconds = 5;

    AUTHORED_FIELDS(VFXEnablePeriodicaly, Component, m_vfxObject, m_vfxDelayInSeconds)
};

REGISTER_COMPONENT(VFXEnablePeriodicaly)

} // namespace Qelvar
