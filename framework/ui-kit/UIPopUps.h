#pragma once

#include "framework/Framework.h"

#include <deque>

namespace Corvel {

class UIPopupMessage;

/// Shows toasts under its object, and reuses the oldest once it has three.
class UIPopUps final : public Component {
public:
    /// Shows the localised text of an id for that many real seconds.
    void ShowInfoPanel(std::string a_sid, float a_showTime);

private:
    Task<> ShowNewInfoPanel(std::string a_sid, float a_showTime);

    Asset<Template> InfoPanelRef;
    /// Oldest first.
    std::deque<Ref<UIPopupMessage>> InfoPanels;

    AUTHORED_FIELDS(UIPopUps, Component, InfoPanelRef)
};

} // namespace Corvel
