/*
 * Finds the button at creation, then subscribes the click handler on enable and removes it on
 * disable. Without a button the toggling does nothing.
 */
#include "framework/ui-kit/UIButtonClick.h"

namespace Corvel {

REGISTER_COMPONENT(UIButtonClick)

void UIButtonClick::ToggleClickListener(bool a_on) {
    if (MyButton) MyButton->e_onClick.Toggle(a_on, this, &UIButtonClick::OnButtonClick);
}

void UIButtonClick::OnEnableRoutine() {
    ToggleClickListener(true);
}

void UIButtonClick::OnDisableRoutine() {
    ToggleClickListener(false);
}

void UIButtonClick::OnAwakeRoutine() {
    MyButton = GetComponent<Button>();
}

// Runs only where a derived class has not overridden it.
void UIButtonClick::OnButtonClick() {
    Log::Warning("Implement method in inherited scripts...");
}

} // namespace Corvel
