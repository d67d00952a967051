#pragma once

#include "framework/ui-kit/PopupPanel.h"

#include <functional>

namespace Corvel {

/// The popup that asks for a rating.
class UIRateUs final : public PopupPanel {
public:
    using Callback = std::function<void()>;

    /// Opens it with its buttons bound to the callbacks, or unbinds them and closes it.
    void Toggle(bool a_show, Callback a_yesCallback = {}, Callback a_noCallback = {}, Callback a_closeCallback = {});

    Ref<Button> YesButton;
    Ref<Button> NoButton;

private:
    void OnYesClick() { Call(CurrentYesCallback); }
    void OnNoClick() { Call(CurrentNoCallback); }
    void OnCloseClick() { Call(CurrentCloseCallback); }
    /// Takes a copy, since a callback that closes the popup replaces itself.
    static void Call(Callback a_callback);

    Callback CurrentYesCallback;
    Callback CurrentNoCallback;
    Callback CurrentCloseCallback;

    AUTHORED_FIELDS(UIRateUs, PopupPanel, YesButton, NoButton)
};

} // namespace Corvel
