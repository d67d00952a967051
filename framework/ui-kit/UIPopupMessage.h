#pragma once

#include "framework/ui-kit/Panel.h"
#include "framework/ui-kit/UIShowHideElement.h"
#include "platform/ui/Label.h"

namespace Corvel {

/// A toast: a short localised message that hides itself.
class UIPopupMessage final : public Panel {
public:
    using Panel::Show;
    /// The delay is in real seconds.
    void Show(std::string_view a_sid, float a_delayBeforeHide);
    void Hide();

    Ref<Label> Description;
    Ref<UIShowHideElement> SHE;

private:
    Task<> HideAfter(float a_seconds);

    TaskHandle HideDelayCroutineHandle;

    AUTHORED_FIELDS(UIPopupMessage, Panel, Description, SHE)
};

} // namespace Corvel
