#pragma once

#include "platform/navigation/NavGraph.h"
#include "tools/drive/bot/Battlefield.h"

namespace Qelvar::Drive {

/// Decides where the bot's thumb points: towards what is worth having, and away from what hurts.
class Pilot {
public:
    /// Somewhere to be, and how much risk that is worth.
    struct Goal {
        Vec2 position;
        /// It is content anywhere this close.
        float radius = 0;
        float eagerness = 1;
    };

    /// What a sensible player would go for now.
    static Goal ChooseGoal(const Battlefield& a_field);

    /// A unit vector, or zero to stand.
    Vec2 Steer(const Battlefield& a_field, const Goal& a_goal);

private:
    /// Its own, since the graph's would remember the bot's questions.
    WayFinder* Ways();
    static float Danger(const Battlefield& a_field, Vec2 a_place, float a_seconds);

    Ref<NavGraph> m_graph;
    std::optional<WayFinder> m_ways;
    Vec2 m_lastDirection{0};
};

} // namespace Qelvar::Drive
