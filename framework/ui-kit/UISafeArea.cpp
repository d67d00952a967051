/*
 * Checks the safe area every frame and, when it or the screen size has changed, fits the widget's
 * region to it as shares of the screen. A simulated device replaces the platform's area with one
 * scaled from a table.
 */
#include "framework/ui-kit/UISafeArea.h"

#include "platform/core/Screen.h"

namespace Corvel {

REGISTER_COMPONENT(UISafeArea)

namespace {

/// X, y, width and height as shares of the screen: in portrait, then in landscape.
using NormalisedSafeAreas = std::array<Vec4, 2>;

constexpr NormalisedSafeAreas NSA_iPhoneX{Vec4(0, 102.0F / 2436, 1, 2202.0F / 2436),
                                          Vec4(132.0F / 2436, 63.0F / 1125, 2172.0F / 2436, 1062.0F / 1125)};
constexpr NormalisedSafeAreas NSA_iPhoneXsMax{Vec4(0, 102.0F / 2688, 1, 2454.0F / 2688),
                                              Vec4(132.0F / 2688, 63.0F / 1242, 2424.0F / 2688, 1179.0F / 1242)};

Rect CurrentSafeArea() {
    if (UISafeArea::Sim() == UISafeArea::SimDevice::None) return Screen::SafeArea();
    const NormalisedSafeAreas& areas =
        UISafeArea::Sim() == UISafeArea::SimDevice::iPhoneX ? NSA_iPhoneX : NSA_iPhoneXsMax;
    const Vec2 screen = Screen::Size();
    // A square screen counts as landscape.
    const Vec4 shares = areas[screen.x < screen.y ? 0 : 1];
    // The iPhoneX portrait entry on a 1125 by 2436 screen gives a minimum of (0, 102) and a
    // maximum of (1125, 2304), which leaves a top cut-out of 132 pixels.
    const Vec2 min = Vec2(shares) * screen;
    return {min, min + Vec2(shares[2], shares[3]) * screen};
}

} // namespace

UISafeArea::SimDevice& UISafeArea::Sim() {
    return EngineState<SimDevice>();
}

void UISafeArea::OnCreate() {
    Panel = GetComponent<Widget>();
    if (!Panel) {
        Log::Error("Cannot apply safe area - no RectTransform found on {}", GetObject().Name());
        // This destroys the whole object and not only the component.
        return GetObject().Destroy();
    }
    Refresh();
}

void UISafeArea::OnUpdate(float /*a_deltaTime*/) {
    Refresh();
}

void UISafeArea::Refresh() {
    const Rect area = CurrentSafeArea();
    // The size is compared too, because the same area in pixels makes different shares on another
    // screen.
    if (area == LastSafeArea && Screen::Size() == m_lastScreenSize) return;
    Apply(area);
    m_topCutoutArea = Screen::Size().y - area.max.y;
}

void UISafeArea::Apply(Rect a_area) {
    LastSafeArea = a_area;
    m_lastScreenSize = Screen::Size();
    // At least one pixel each way, so that a screen size of zero does not divide by zero.
    const Vec2 screen = glm::max(m_lastScreenSize, Vec2(1));
    const glm::bvec2 conforms(ConformX, ConformY);
    // An axis that does not conform gets the full span from 0 to 1 instead of its shares.
    Panel->SetRegion(
        {glm::mix(Vec2(0), a_area.min / screen, conforms), glm::mix(Vec2(1), a_area.max / screen, conforms)});
}

} // namespace Corvel
