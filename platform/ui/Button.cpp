/*
 * Passes a click on its widget to the listeners of `e_onClick`, and looks the widget up on
 * creation.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

namespace Platform {

REGISTER_COMPONENT(Button)

Image* Button::GetImage() const {
    return GetComponent<Image>();
}

void Button::OnCreate() {
    Widget::Of(GetObject());
}

void Button::OnPointerClick(const Pointer& /*a_pointer*/) {
    e_onClick.Raise();
}

} // namespace Platform
