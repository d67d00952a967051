#pragma once

#include "platform/animation/LayerPlayer.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Plays an `AnimationGraph` in scaled time for the models of its object and of those below it. It starts afresh,
/// keeping its parameters, whenever it is enabled, and holds its pose while disabled. It costs nothing between one
/// clip event and the next, and works out a pose only when asked for one.
class Animator final : public Component {
public:
    /// The operation that a clip calls for, and its value. Raised in the animation phase only, never from a setter.
    Event<std::string_view, float> e_onClipEvent;

    /// A parameter that the graph does not read is ignored.
    void SetBool(NameId a_name, bool a_value) { SetFloat(a_name, a_value ? 1 : 0); }
    void SetInt(NameId a_name, int a_value) { SetFloat(a_name, static_cast<float>(a_value)); }
    void SetFloat(NameId a_name, float a_value);
    /// 0 for a parameter that the graph does not read.
    float GetFloat(NameId a_name) const;
    bool GetBool(NameId a_name) const { return GetFloat(a_name) != 0; }

    /// False when no state has that trigger. Otherwise each event of its clip will be raised exactly once: early, if
    /// the clip is cut short or cannot play, and also on a disabled or inactive animator.
    bool SetTrigger(NameId a_name);

    /// The clip that a layer plays; empty while it is silent.
    std::string_view StateName(size_t a_layer = 0) const;
    /// That clip's seconds at normal speed.
    float StateLength(size_t a_layer = 0) const;

    const Asset<AnimationGraph>& Graph() const { return m_graph; }
    /// Starts afresh with the new graph's default parameters. Events still owed are dropped. Not null.
    void SetGraph(Asset<AnimationGraph> a_graph);

    Skeleton::Pose PoseOf(const Skeleton& a_skeleton) const;

private:
    friend class AnimationSchedule;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    double Clock() const { return m_stoppedAt.value_or(Time::Now()); }
    void Restart();
    void Enter(LayerPlayer& a_player, const AnimationGraph::State* a_state);
    /// Brings every layer into the state and speed that the parameters ask for, and books the next wake.
    void Settle();
    /// Hands over the events that are due.
    void Wake(LayerPlayer::Events& o_due);

    Asset<AnimationGraph> m_graph;
    /// Absent until one is set, which another component may do before this one's creation callback.
    std::optional<AnimationGraph::Values> m_values;
    std::array<LayerPlayer, AnimationGraph::MaxLayers> m_players;
    LayerPlayer::Events m_due;
    std::optional<double> m_stoppedAt;
    std::optional<size_t> m_scheduleIndex;

    AUTHORED_FIELDS(Animator, Component, m_graph)
};

} // namespace Platform
