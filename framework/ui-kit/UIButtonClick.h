#pragma once

#include "framework/Framework.h"
#include "platform/ui/Button.h"

namespace Corvel {

/// The base of button behaviours: while enabled, a click on its object's button calls `OnButtonClick`.
class UIButtonClick : public Component {
public:
    void ToggleClickListener(bool a_on);

protected:
    /// Overrides of these three call the base to keep the subscription.
    virtual void OnEnableRoutine();
    virtual void OnDisableRoutine();
    virtual void OnAwakeRoutine();
    virtual void OnButtonClick();

    Ref<Button> MyButton;

private:
    void OnCreate() final { OnAwakeRoutine(); }
    void OnEnable() final { OnEnableRoutine(); }
    void OnDisable() final { OnDisableRoutine(); }

    AUTHORED_FIELDS(UIButtonClick, Component)
};

} // namespace Corvel
