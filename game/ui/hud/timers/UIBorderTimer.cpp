#include "game/ui/hud/timers/UITimerFill.h"

namespace Qelvar {

/// A fill that follows a timer for as long as it exists.
class UIBorderTimer final : public UITimerFill {
    void OnCreate() override { ToggleSubsToTimer(true); }
    Image& Fill() const override { return *m_slider; }

    Ref<Image> m_slider;

    AUTHORED_FIELDS(UIBorderTimer, UITimerFill, m_slider)
};

REGISTER_COMPONENT(UIBorderTimer)

} // namespace Qelvar
