#pragma once

#include "framework/Framework.h"
#include "platform/ui/PointerHandler.h"

namespace Corvel {

/// Reports clicks on its widget.
class ClickListener final : public Component, public PointerHandler {
public:
    void OnPointerClick(const Pointer& a_pointer) override;

    Event<> EventOnClick;

    AUTHORED_FIELDS(ClickListener, Component)
};

/// Reports two clicks on its widget within `ClickDelay` seconds of scaled time.
class DoubleClickListener final : public Component, public PointerHandler {
public:
    void OnPointerClick(const Pointer& a_pointer) override;

    Event<> EventDoubleClick;

private:
    void OnUpdate(float a_deltaTime) override;

    float ClickDelay = 0.5F;

    float ClickDelayRemained = 0;
    int ClickCount = 0;

    AUTHORED_FIELDS(DoubleClickListener, Component, ClickDelay)
};

} // namespace Corvel
