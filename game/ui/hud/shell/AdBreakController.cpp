#include "game/ui/hud/shell/UIAdBreak.h"

namespace Qelvar {

/// Keeps a level free of advertisement breaks, by removing their notice and then itself.
class AdBreakController final : public Component {
    void OnStart() override {
        if (m_adBreakPopup) m_adBreakPopup->GetObject().Destroy();
        GetObject().Destroy();
    }

    Ref<UIAdBreak> m_adBreakPopup;

    AUTHORED_FIELDS(AdBreakController, Component, m_adBreakPopup)
};

REGISTER_COMPONENT(AdBreakController)

} // namespace Qelvar
