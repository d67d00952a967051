/*
 * Derives a layer's place in its clip from an anchor: a time, the phase at that time, and a rate
 * in clip lengths per second. Only the event cursor moves on as events are collected. Enter sets a
 * new anchor but keeps the old rate, so SetSpeed must follow it. CollectEvents and NextWake use
 * the same phases, so a wake falls when the next event is due.
 */
#include "platform/animation/LayerPlayer.h"

namespace Platform {
namespace {

/// An action must end however slow it is told to be, or its events would never come.
constexpr float SlowestAction = 0.05F;
constexpr float Fastest = 100;

} // namespace

void LayerPlayer::Enter(const State* a_state, double a_phase, double a_now, Events& o_due) {
    // For a triggered state Never makes the phase infinite, so every event left in a clip that
    // does not loop is handed over. This needs the old state and anchor, so it comes first.
    CollectEvents(m_state && m_state->trigger ? Never : a_now, o_due);

    const State* fading = a_state ? a_state : m_state;
    m_leftClip = m_state ? m_state->clip.get() : nullptr;
    // The clip being left is frozen at this phase while it blends out.
    m_leftPhase = Phase(a_now);
    m_blendStart = a_now;
    m_blendEnd = a_now + (fading ? fading->fade : 0);

    m_state = a_state;
    m_anchorTime = a_now;
    m_anchorPhase = a_phase;
    m_nextEvent = 0;
    m_eventCycle = 0;
    while (NextEventPhase() < a_phase) PassEvent();
}

void LayerPlayer::SetSpeed(float a_speed, double a_now) {
    if (!m_state) return;
    // NaN becomes 1, as clamp would let it through. A negative speed stops an untriggered state.
    const float speed = std::clamp(std::isnan(a_speed) ? 1 : a_speed, m_state->trigger ? SlowestAction : 0, Fastest);
    const double rate = speed / m_state->clip->Length();
    if (rate == m_rate) return;
    // Moving the anchor keeps the clip from jumping: at phase 0.5 a new rate carries on from 0.5.
    // The phase must be read before the time and rate change.
    m_anchorPhase = Phase(a_now);
    m_anchorTime = a_now;
    m_rate = rate;
}

double LayerPlayer::NextEventPhase() const {
    if (!m_state || m_nextEvent == m_state->clip->Events().size()) return Never;
    return m_eventCycle + m_state->clip->Events()[m_nextEvent].at;
}

void LayerPlayer::PassEvent() {
    if (++m_nextEvent < m_state->clip->Events().size() || !m_state->clip->Loops()) return;
    m_nextEvent = 0;
    // The cycle keeps event phases rising: an event at 0.25 in cycle 2 lies at 2.25.
    ++m_eventCycle;
}

void LayerPlayer::CollectEvents(double a_now, Events& o_due) {
    if (NextEventPhase() == Never) return;
    const double phase = Phase(a_now);
    // A loop that has turned many times since the last frame reports only its last turn.
    if (m_state->clip->Loops()) m_eventCycle = std::max(m_eventCycle, std::floor(phase) - 1);
    for (; NextEventPhase() != Never && NextEventPhase() <= phase; PassEvent())
        o_due.push_back(&m_state->clip->Events()[m_nextEvent]);
}

double LayerPlayer::NextWake() const {
    if (!m_state || m_rate == 0) return Never;
    // A triggered state also wakes at phase 1, so that its animator can choose what follows.
    const double phase = std::min(NextEventPhase(), m_state->trigger ? 1 : Never);
    return m_anchorTime + (phase - m_anchorPhase) / m_rate;
}

void LayerPlayer::Apply(double a_now, const Skeleton& a_skeleton, Skeleton::Pose& o_pose) const {
    // Also keeps a blend of no length from dividing by zero below.
    if (a_now >= m_blendEnd) {
        if (m_state) m_state->clip->Apply(Phase(a_now), a_skeleton, o_pose);
        return;
    }
    // Both sides start from the layers beneath, so a silent side blends with those.
    Skeleton::Pose left = o_pose;
    if (m_leftClip) m_leftClip->Apply(m_leftPhase, a_skeleton, left);
    if (m_state) m_state->clip->Apply(Phase(a_now), a_skeleton, o_pose);

    const auto share = static_cast<float>((a_now - m_blendStart) / (m_blendEnd - m_blendStart));
    for (size_t i = 0; i < a_skeleton.Bones().size(); ++i)
        o_pose[i] = {BlendTurns(left[i].turn, o_pose[i].turn, share), glm::mix(left[i].move, o_pose[i].move, share),
                     glm::mix(left[i].scale, o_pose[i].scale, share)};
}

} // namespace Platform
