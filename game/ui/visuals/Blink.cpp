/*
 * Runs one flashing routine at a time and swaps the model's material through Show, which remembers
 * whether the flash is on.
 */
#include "game/ui/visuals/Blink.h"

#include "platform/render/ModelView.h"

namespace Qelvar {

REGISTER_COMPONENT(Blink)

void Blink::BeginPlay() {
    if (!m_renderer) return Log::Error("Unable to locate proper component! Please fix it!");
    // During a flash the renderer holds the blink material, which must not be saved as the normal
    // one.
    if (!m_flashing) m_originalMaterial = m_renderer->GetMaterial();
}

void Blink::EndPlay() {
    // A routine stopped in mid-flash never reaches its own Show(false), so the next line restores
    // the material.
    m_blinkCoroutine.Stop();
    Show(false);
}

void Blink::BlinkCycles(int a_cycles) {
    if (CanBlink()) m_blinkCoroutine = StartRoutine(CyclesRoutine(a_cycles));
}

void Blink::BlinkDuration(float a_timeInSeconds) {
    if (CanBlink() && m_blinkTime > 0) m_blinkCoroutine = StartRoutine(DurationRoutine(a_timeInSeconds));
}

Task<> Blink::CyclesRoutine(int a_cycles) {
    for (int cycle = 0; cycle < a_cycles; ++cycle) {
        Show(true);
        co_await Seconds(m_blinkTime);
        Show(false);
    }
}

// With a blink time of 0.1 a flash and its pause take 0.2 seconds, so 0.9 seconds gives 4.5,
// rounded up to 5 flashes.
Task<> Blink::DurationRoutine(float a_seconds) {
    // Counted, because rounding would otherwise add a flash to a time that is a whole number of them.
    const int flashes = RoundToInt(std::ceil(a_seconds / (2 * m_blinkTime) - 1e-4F));
    for (int flash = 0; flash < flashes; ++flash) {
        co_await CyclesRoutine(1);
        co_await Seconds(m_blinkTime);
    }
}

void Blink::Show(bool a_flash) {
    if (std::exchange(m_flashing, a_flash) != a_flash && m_renderer)
        m_renderer->SetMaterial(a_flash ? m_blinkMaterial : m_originalMaterial);
}

} // namespace Qelvar
