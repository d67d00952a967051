#pragma once

#include "platform/navigation/Walker.h"
#include "platform/navigation/WayFinder.h"
#include "platform/physics/PointGrid.h"

namespace Platform {

/// Moves walkers towards their destinations, round the obstacles and apart from one another.
///
/// Pushing alone would let the rear of a horde crush its front. So a walker also slows down behind those in its way,
/// and slips off to the side on which it has more room: the horde packs loosely and flows round its target.
class Crowd {
public:
    /// `a_ways` is null on open ground.
    void Step(std::span<Walker* const> a_walkers, WayFinder* a_ways, float a_seconds);

private:
    /// A walker during one step, packed for the search among its neighbours.
    struct Member {
        Vec2 position;
        float radius;
        int priority;
        Vec2 velocity;
        float maxSpeed;
        Vec2 heading{0};
        /// How far it may still walk.
        float gap = 0;
        /// From 0 with a free way to 1 right behind one that stands.
        float blocked = 0;
        Vec2 sidestep{0};
        Vec2 push{0};
    };

    /// What the search among neighbours reads of a walker, kept in the grid's order.
    struct Nearby {
        Vec2 position;
        float radius;
        std::uint32_t index;
    };

    static Member Aim(Walker& a_walker, std::size_t a_index, WayFinder* a_ways, float a_seconds);
    void MeetNeighbours();
    static void GiveWay(Member& a_member, const Member& a_other, Vec2 a_away, float a_distance);
    static Vec2 Advance(Walker& a_walker, const Member& a_member, float a_seconds);

    std::vector<Member> m_members;
    std::vector<Vec2> m_positions;
    std::vector<Nearby> m_nearby;
    /// The slots of the neighbours that one walker meets, reused.
    std::vector<std::uint32_t> m_met;
    PointGrid m_grid;
};

} // namespace Platform
