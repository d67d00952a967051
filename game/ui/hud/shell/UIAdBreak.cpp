/*
 * Shows or hides the notice through its UIShowHideElement if it has one, and otherwise by
 * switching the object itself.
 */
#include "game/ui/hud/shell/UIAdBreak.h"

#include "framework/ui-kit/UIShowHideElement.h"

namespace Qelvar {

REGISTER_COMPONENT(UIAdBreak)

void UIAdBreak::Toggle(bool a_on) {
    auto* showHide = GetComponent<UIShowHideElement>();
    if (!showHide)
        GetObject().SetActive(a_on);
    else if (a_on)
        showHide->Show(true);
    else
        showHide->Hide(false);
}

} // namespace Qelvar
