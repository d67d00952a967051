#pragma once

#include "framework/Framework.h"

namespace Platform {
class Label;
}

namespace Corvel {

/// Shows the frame rate on the label of its object: red when it is poor, yellow when it is fair, green when it is good.
class FPSDisplay final : public Component {
    void OnStart() override;
    void OnUpdate(float a_deltaTime) override;

    float MeasureInterval = 0.5F;

    Ref<Label> TextLabel;
    float ElapsedTime = 0;
    int FramesCount = 0;

    AUTHORED_FIELDS(FPSDisplay, Component, MeasureInterval)
};

} // namespace Corvel
