/*
 * Turns parameters and triggers into the states that the layer players play. Changes of value,
 * triggers, enabling, disabling and waking all end in Settle, which picks a state for each layer,
 * sets its speed and books the next wake. Events gather in m_due until the schedule calls Wake.
 * m_scheduleIndex also marks that the graph and the values are ready to use.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimationSchedule.h"

namespace Platform {

REGISTER_COMPONENT(Animator)

void Animator::OnCreate() {
    if (!m_graph) return;
    if (!m_values) m_values = m_graph->Defaults();
    EngineState<AnimationSchedule>().Add(*this);
    // Counts as stopped until OnEnable clears this, so the clock stands still and a trigger only
    // queues its events.
    m_stoppedAt = Time::Now();
    Restart();
}

void Animator::OnEnable() {
    m_stoppedAt.reset();
    Restart();
}

void Animator::OnDisable() {
    m_stoppedAt = Time::Now();
    // With m_stoppedAt set, Settle replaces a triggered state even in mid-action, which queues the
    // events it still owes.
    Settle();
}

void Animator::OnDestroy() {
    if (m_scheduleIndex) EngineState<AnimationSchedule>().Remove(*this);
}

void Animator::SetGraph(Asset<AnimationGraph> a_graph) {
    m_graph = std::move(a_graph);
    m_values = m_graph->Defaults();
    // These point into clips of the old graph, which this animator no longer holds.
    m_due.clear();
    if (!m_scheduleIndex) EngineState<AnimationSchedule>().Add(*this);
    Restart();
}

void Animator::SetFloat(NameId a_name, float a_value) {
    const std::optional<int> parameter = m_graph ? m_graph->FindParameter(a_name) : std::nullopt;
    if (!parameter) return;
    if (!m_values) m_values = m_graph->Defaults();
    if (std::exchange((*m_values)[*parameter], a_value) != a_value) Settle();
}

float Animator::GetFloat(NameId a_name) const {
    const std::optional<int> parameter = m_graph ? m_graph->FindParameter(a_name) : std::nullopt;
    return parameter ? m_values.value_or(m_graph->Defaults())[*parameter] : 0;
}

bool Animator::SetTrigger(NameId a_name) {
    if (!m_scheduleIndex) return false;
    const AnimationGraph::State* unplayable = nullptr;
    for (size_t layer = 0; layer < m_graph->Layers().size(); ++layer) {
        for (const AnimationGraph::State& state : m_graph->Layers()[layer]) {
            if (state.trigger != a_name) continue;
            if (m_stoppedAt || !state.Holds(*m_values)) {
                // The search goes on, since a later state or layer with this trigger may be
                // playable. If none is, the last one noted supplies the events.
                unplayable = &state;
                continue;
            }
            Enter(m_players[layer], &state);
            // Enter leaves the previous clip's rate in place, so Settle must follow to set the
            // speed.
            Settle();
            return true;
        }
    }
    if (!unplayable) return false;
    for (const ClipEvent& event : unplayable->clip->Events()) m_due.push_back(&event);
    Settle();
    return true;
}

std::string_view Animator::StateName(size_t a_layer) const {
    const AnimationGraph::State* state = m_players.at(a_layer).Current();
    return state ? std::string_view(state->clipName) : std::string_view();
}

float Animator::StateLength(size_t a_layer) const {
    const AnimationGraph::State* state = m_players.at(a_layer).Current();
    return state ? state->clip->Length() : 0;
}

Skeleton::Pose Animator::PoseOf(const Skeleton& a_skeleton) const {
    Skeleton::Pose pose;
    const double now = Clock();
    // Layers run in order over a pose at rest, so a later layer overwrites the bones it animates.
    for (const LayerPlayer& player : m_players) player.Apply(now, a_skeleton, pose);
    return pose;
}

void Animator::Restart() {
    // Disabling has settled what the layers owed, so they can simply be dropped.
    m_players = {};
    Settle();
    for (LayerPlayer& player : m_players) player.SkipBlend();
}

void Animator::Enter(LayerPlayer& a_player, const AnimationGraph::State* a_state) {
    // Only a loop may start midway, as a clip that plays once would lose its beginning.
    const bool staggers = a_state && a_state->stagger && a_state->clip->Loops();
    a_player.Enter(a_state, staggers ? EngineState<AnimationSchedule>().NextStagger() : 0, Clock(), m_due);
}

void Animator::Settle() {
    if (!m_scheduleIndex) return;
    const double now = Clock();
    const AnimationGraph::Values& values = *m_values;
    double wake = LayerPlayer::Never;

    for (size_t layer = 0; layer < m_graph->Layers().size(); ++layer) {
        LayerPlayer& player = m_players[layer];
        // A triggered state stays while its clip runs and its conditions hold. Otherwise the layer
        // takes the first untriggered state that holds.
        if (m_stoppedAt || !player.IsMidAction(now) || !player.Current()->Holds(values)) {
            const AnimationGraph::Layer& states = m_graph->Layers()[layer];
            const auto found = std::ranges::find_if(states, [&](const AnimationGraph::State& a_state) {
                return !a_state.trigger && a_state.Holds(values);
            });
            const AnimationGraph::State* wanted = found == states.end() ? nullptr : &*found;
            // A state that is still wanted is not entered again, so its loop runs on.
            if (wanted != player.Current()) Enter(player, wanted);
        }
        if (const AnimationGraph::State* state = player.Current())
            player.SetSpeed(state->speed ? values[*state->speed] : 1, now);
        if (!m_stoppedAt) wake = std::min(wake, player.NextWake());
    }
    // A time of 0 is already due, so queued events go out in the next run, even from a stopped
    // animator.
    EngineState<AnimationSchedule>().SetWake(*m_scheduleIndex, m_due.empty() ? wake : 0);
}

void Animator::Wake(LayerPlayer::Events& o_due) {
    if (!m_stoppedAt)
        for (LayerPlayer& player : m_players) player.CollectEvents(Time::Now(), m_due);
    // Swapped before Settle, so that events queued by Settle or by a handler gather in another
    // list than the one being raised.
    std::swap(o_due, m_due);
    Settle();
}

} // namespace Platform
