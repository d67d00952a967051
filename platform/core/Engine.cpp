/*
 * Runs one game session at a time, with its settings, phase events and flags in a single record
 * that the static methods reach through `EngineState`. The constructor starts from a fresh record,
 * `Frame` raises the phases, and the destructor raises the last two before the record goes.
 */
#include "platform/core/Engine.h"

#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <array>

namespace Platform {

namespace {

struct Run {
    EngineSettings settings;
    std::array<Event<>, static_cast<std::size_t>(EPhase::Count)> phases;
    Event<bool> e_onFocusChange;
    bool running = false;
    bool focused = true;
    bool held = false;
};

Run& Current() {
    return EngineState<Run>();
}

} // namespace

Engine::Engine(EngineSettings a_settings) {
    if (Current().running) Log::Fatal("A second engine was started");
    // Drops whatever was made before the launch, phase subscriptions included. The check above
    // must come first, since this clears `running`.
    Detail::ResetEngineState();
    Current().running = true;
    Current().settings = std::move(a_settings);
    Random::Seed(Settings().seed);
}

Engine::~Engine() {
    Phase(EPhase::Shutdown).Raise();
    Phase(EPhase::Commit).Raise();
    Detail::ResetEngineState();
}

void Engine::Frame(float a_realSeconds) {
    using enum EPhase;
    Phase(SceneChange).Raise();
    // A stall of 0.25 s counts as 0.1, and a negative time as 0.
    Time::BeginFrame(std::clamp(a_realSeconds, 0.0F, MaxDelta), IsHeld());
    for (const EPhase phase : {Input, Loads, Start, Update, Waits, Tweens, Start, Agents, Animation, Start, Physics,
                               Start, LateUpdate, Presentation, Destruction, Commit})
        Phase(phase).Raise();
}

const EngineSettings& Engine::Settings() {
    return Current().settings;
}

Event<>& Engine::Phase(EPhase a_phase) {
    return Current().phases[static_cast<std::size_t>(a_phase)];
}

void Engine::SetFocus(bool a_focused) {
    // The new value is stored before the event is raised, so listeners that ask `HasFocus` get it.
    if (std::exchange(Current().focused, a_focused) == a_focused) return;
    FocusChanged().Raise(a_focused);
    if (!a_focused) Phase(EPhase::Commit).Raise();
}

bool Engine::HasFocus() {
    return Current().focused;
}

Event<bool>& Engine::FocusChanged() {
    return Current().e_onFocusChange;
}

void Engine::SetHeld(bool a_held) {
    Current().held = a_held;
}

bool Engine::IsHeld() {
    return Current().held;
}

} // namespace Platform
