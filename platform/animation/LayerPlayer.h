#pragma once

#include "platform/animation/AnimationGraph.h"

#include <limits>

namespace Platform {

/// Plays one layer of a graph. Nothing in it is stepped: its place in the clip follows from the clock.
class LayerPlayer {
public:
    using State = AnimationGraph::State;
    using Events = std::vector<const ClipEvent*>;

    static constexpr double Never = std::numeric_limits<double>::infinity();

    /// Null while the layer is silent.
    const State* Current() const { return m_state; }
    /// A triggered state that has not yet run to its end.
    bool IsMidAction(double a_now) const { return m_state && m_state->trigger && Phase(a_now) < 1; }

    /// Blends over to a state, or to silence. A triggered state that is cut short hands over all the events it owes.
    void Enter(const State* a_state, double a_phase, double a_now, Events& o_due);
    void SkipBlend() { m_blendEnd = m_blendStart; }
    void SetSpeed(float a_speed, double a_now);

    /// Hands over the events that have been passed since the last call.
    void CollectEvents(double a_now, Events& o_due);
    /// The time of its next event, or of the end of a triggered state.
    double NextWake() const;

    void Apply(double a_now, const Skeleton& a_skeleton, Skeleton::Pose& o_pose) const;

private:
    /// In lengths of the clip.
    double Phase(double a_now) const { return m_anchorPhase + (a_now - m_anchorTime) * m_rate; }
    double NextEventPhase() const;
    void PassEvent();

    const State* m_state = nullptr;
    double m_anchorTime = 0;
    double m_anchorPhase = 0;
    double m_rate = 0;
    size_t m_nextEvent = 0;
    double m_eventCycle = 0;

    const Clip* m_leftClip = nullptr;
    double m_leftPhase = 0;
    double m_blendStart = 0;
    double m_blendEnd = 0;
};

} // namespace Platform
