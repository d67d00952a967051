#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace Platform {

class Image;

/// Raises `e_onClick` for a press and release on its widget. Disabled, it still swallows the press.
class Button final : public Component, public PointerHandler {
public:
    /// The image on its own object, or null.
    Image* GetImage() const;

    Event<> e_onClick;

private:
    void OnCreate() override;
    void OnPointerClick(const Pointer& a_pointer) override;

    AUTHORED_FIELDS(Button, Component)
};

} // namespace Platform
