#pragma once

#include "game/Game.h"
#include "platform/render/Material.h"

namespace Platform {
class ModelView;
} // namespace Platform

namespace Qelvar {

/// Flashes a model by swapping its material, in scaled time. A request made while it blinks is dropped.
class Blink final : public Component {
public:
    void BeginPlay();
    void EndPlay();

    /// Flashes that follow each other without a gap.
    void BlinkCycles(int a_cycles);
    /// On and off in turn, until at least that time is up.
    void BlinkDuration(float a_timeInSeconds);

    /// What it goes back to from now on.
    void SetNormalMaterial(Asset<Material> a_material) { m_originalMaterial = std::move(a_material); }

private:
    void OnStart() override { BeginPlay(); }
    void OnDisable() override { EndPlay(); }

    bool CanBlink() const { return m_renderer && !m_blinkCoroutine && IsActiveAndEnabled(); }
    Task<> CyclesRoutine(int a_cycles);
    Task<> DurationRoutine(float a_seconds);
    void Show(bool a_flash);

    float m_blinkTime = 0.1F;
    Asset<Material> m_blinkMaterial;
    Ref<ModelView> m_renderer;
    Asset<Material> m_originalMaterial;
    TaskHandle m_blinkCoroutine;
    bool m_flashing = false;

    AUTHORED_FIELDS(Blink, Component, m_blinkTime, m_blinkMaterial, m_renderer)
};

} // namespace Qelvar
