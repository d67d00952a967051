/*
 * Passes changes of a component's state on to the world that runs it.
 */
#include "platform/scene/Component.h"

#include "platform/scene/World.h"

namespace Platform {

void Component::SetEnabled(bool a_enabled) {
    m_enabled = a_enabled;
    EngineState<World>().RefreshActivity(*this);
}

// Reached only without an override, or from one that calls it; either way the updates end.
void Component::OnUpdate(float /*a_deltaTime*/) {
    EngineState<World>().m_updates.RemoveForGood(*this);
}

void Component::OnLateUpdate(float /*a_deltaTime*/) {
    EngineState<World>().m_lateUpdates.RemoveForGood(*this);
}

bool Component::CanRunRoutines() const {
    return m_object->IsActive();
}

} // namespace Platform
