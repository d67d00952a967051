/*
 * Raises the bar's target in timed steps while each frame eases the bar toward it, then raises the
 * completion event.
 */
#include "game/flow/app/LoadingRoutine.h"

#include "platform/ui/Slider.h"

namespace Qelvar {

REGISTER_COMPONENT(LoadingRoutine)

Task<> LoadingRoutine::LoadingTask() {
    constexpr int steps = 3;
    if (m_loadingSlider) m_loadingSlider->SetValue(0);
    for (int step = 1; step <= steps && m_fakeLoadingTime > 0; ++step) {
        co_await Seconds(m_fakeLoadingTime / steps);
        m_aimSliderValue = static_cast<float>(step) / steps;
    }
    e_onLoadingComplete.Raise(this);
}

void LoadingRoutine::OnUpdate(float a_deltaTime) {
    if (!m_loadingSlider) return;
    // The cap stops a slow frame from overshooting: 0.1 s covers half the gap, 0.2 s all of it.
    m_loadingSlider->SetValue(std::lerp(m_loadingSlider->Value(), m_aimSliderValue, std::min(a_deltaTime * 5, 1.0F)));
}

} // namespace Qelvar
