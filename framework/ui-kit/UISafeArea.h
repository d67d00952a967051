#pragma once

#include "framework/Framework.h"
#include "platform/ui/Widget.h"

namespace Corvel {

/// Keeps a full-screen widget inside the part of the screen that no cut-out, rounded corner or banner hides.
class UISafeArea final : public Component {
public:
    enum class SimDevice { None, iPhoneX, iPhoneXsMax };

    /// For trying layouts on a desktop: the device whose cut-outs stand in for the screen's own. The game never sets
    /// it.
    static SimDevice& Sim();

    /// The pixels between the top of the safe area and the top of the screen.
    float TopCutoutArea() const { return m_topCutoutArea; }

    /// False keeps the full width or height.
    bool ConformX = true;
    bool ConformY = true;

private:
    void OnCreate() override;
    void OnUpdate(float a_deltaTime) override;

    void Refresh();
    void Apply(Rect a_area);

    Ref<Widget> Panel;
    Rect LastSafeArea{};
    Vec2 m_lastScreenSize{0};
    float m_topCutoutArea = 0;

    AUTHORED_FIELDS(UISafeArea, Component, ConformX, ConformY)
};

} // namespace Corvel
