/*
 * Sets the text, shows the element and starts a task that hides it after the delay. Show stops the
 * previous task first, or the old timer would cut a reused toast short.
 */
#include "framework/ui-kit/UIPopupMessage.h"

#include "framework/locale/Locale.h"

namespace Corvel {

REGISTER_COMPONENT(UIPopupMessage)

void UIPopupMessage::Show(std::string_view a_sid, float a_delayBeforeHide) {
    HideDelayCroutineHandle.Stop();
    if (Description) Description->SetText(Locale::GetText(a_sid));
    if (SHE) SHE->Show(true);
    HideDelayCroutineHandle = StartTask(HideAfter(a_delayBeforeHide));
}

void UIPopupMessage::Hide() {
    HideDelayCroutineHandle.Stop();
    if (SHE) SHE->Hide(false);
}

Task<> UIPopupMessage::HideAfter(float a_seconds) {
    // A delay of zero or less skips the wait.
    if (a_seconds > 0) co_await RealSeconds(a_seconds);
    Hide();
}

} // namespace Corvel
