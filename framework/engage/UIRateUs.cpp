/*
 * Connects the popup's buttons to callbacks given by whoever opens it. Toggle swaps the callbacks
 * and the click subscriptions before it shows or closes the popup; a missing button is skipped.
 */
#include "framework/engage/UIRateUs.h"

#include "platform/ui/Button.h"

namespace Corvel {

REGISTER_COMPONENT(UIRateUs)

void UIRateUs::Toggle(bool a_show, Callback a_yesCallback, Callback a_noCallback, Callback a_closeCallback) {
    // Closing with the default arguments empties all three.
    CurrentYesCallback = std::move(a_yesCallback);
    CurrentNoCallback = std::move(a_noCallback);
    CurrentCloseCallback = std::move(a_closeCallback);
    if (YesButton) YesButton->e_onClick.Toggle(a_show, this, &UIRateUs::OnYesClick);
    if (NoButton) NoButton->e_onClick.Toggle(a_show, this, &UIRateUs::OnNoClick);
    if (CloseButton) CloseButton->e_onClick.Toggle(a_show, this, &UIRateUs::OnCloseClick);
    if (a_show)
        Show();
    else
        Close();
}

void UIRateUs::Call(Callback a_callback) {
    if (a_callback) a_callback();
}

} // namespace Corvel
