#pragma once

#include "framework/core/AManager.h"
#include "framework/items/Item.h"
#include "game/Game.h"

namespace Qelvar {

class UISettingsPanel;

/// The interface that the lobby and the levels share: the settings, flying rewards and the way to the toasts.
class UIGeneral final : public AManager<UIGeneral> {
public:
    /// A toast on the lobby's interface, or else on the level's.
    static void ShowPopup(std::string_view a_sid, float a_showTime);

    /// Flies the item's icons to `a_aim`, from a place on a screen canvas or, with the flag, in the world.
    static void ShowItemVFX(const Item& a_item, Vec3 a_worldPos, Ref<Transform> a_aim, float a_scale,
                            bool a_fromWorldToScreenSpace);

    /// Time stands while they are open. Closing starts it again unless the level itself is paused or over.
    static void ToggleSettings(bool a_on);
    static bool AreSettingsOpen();

private:
    Task<> FlyItem(Item a_item, Vec3 a_start, Ref<Transform> a_aim, float a_scale);

    Ref<UISettingsPanel> m_settings;

    AUTHORED_FIELDS(UIGeneral, AManager<UIGeneral>, m_settings)
};

} // namespace Qelvar
