#pragma once

#include "game/Game.h"

namespace Platform {
class Slider;
} // namespace Platform

namespace Qelvar {

/// The boot scene's loading bar. It measures nothing: it fills in three steps.
class LoadingRoutine final : public Component {
public:
    Event<LoadingRoutine*> e_onLoadingComplete;

    void BeginPlay() { StartTask(LoadingTask()); }
    Task<> LoadingTask();

private:
    void OnUpdate(float a_deltaTime) override;

    float m_fakeLoadingTime = 2;
    Ref<Slider> m_loadingSlider;
    float m_aimSliderValue = 0;

    AUTHORED_FIELDS(LoadingRoutine, Component, m_fakeLoadingTime, m_loadingSlider)
};

} // namespace Qelvar
