#include "platform/navigation/Crowd.h"

#include <algorithm>

namespace Platform {
namespace {

/// Longer frames are split: walkers would run into one another before they could slow down.
constexpr float MaxStepSeconds = 0.035F;
constexpr float ReplanSeconds = 0.25F;
constexpr float WaypointReach = 0.25F;
/// A walker that has arrived stays put until it is this far from where it should be.
constexpr float ArrivalSlack = 0.08F;
constexpr float MaxCatchUp = 1;

/// Walkers notice each other from this many times the distance at which they touch.
constexpr float NoticeRange = 1.3F;
constexpr float SidestepSpeed = 0.6F;
/// The sine of the angle within which another walker is straight ahead.
constexpr float HeadOn = 0.1F;
/// The part of an overlap that is undone in a second, as a rate of decay.
constexpr float PushRate = 40;
/// Priority counts for nothing against a walker of this many times the radius.
constexpr float GiantRatio = 2;
constexpr float CellSize = 1;
constexpr float GoldenAngle = 2.399963F;

Vec2 Limited(Vec2 a_vector, float a_length) {
    const float squared = SqrLength(a_vector);
    return squared > a_length * a_length ? a_vector * (a_length / std::sqrt(squared)) : a_vector;
}

} // namespace

void Crowd::Step(std::span<Walker* const> a_walkers, WayFinder* a_ways, float a_seconds) {
    const int steps = static_cast<int>(std::ceil(a_seconds / MaxStepSeconds));
    for (int step = 0; step < steps; ++step) {
        const float seconds = a_seconds / static_cast<float>(steps);
        m_members.clear();
        m_positions.clear();
        for (Walker* walker : a_walkers) {
            m_members.push_back(Aim(*walker, m_members.size(), a_ways, seconds));
            m_positions.push_back(walker->position);
        }

        MeetNeighbours();

        for (std::size_t index = 0; index < a_walkers.size(); ++index) {
            Walker& walker = *a_walkers[index];
            if (!walker.walks) continue;
            const Vec2 move = Advance(walker, m_members[index], seconds);
            walker.position = a_ways ? a_ways->Grid().Slide(walker.position, move) : walker.position + move;
        }
    }
}

Crowd::Member Crowd::Aim(Walker& a_walker, std::size_t a_index, WayFinder* a_ways, float a_seconds) {
    Member member{a_walker.position, a_walker.radius, a_walker.priority, a_walker.velocity, a_walker.maxSpeed};
    if (!a_walker.hasDestination) return member;

    Vec2 goal = a_walker.destination;
    member.gap = glm::distance(a_walker.position, goal) - a_walker.stopDistance;
    if (a_ways) {
        goal = a_ways->Grid().NearestStandingPoint(goal);
        if (goal != a_walker.destination) {
            member.gap = std::min(member.gap, glm::distance(a_walker.position, goal) - ArrivalSlack);
        }
    }
    a_walker.arrived = member.gap <= (a_walker.arrived ? ArrivalSlack : 0.001F);
    if (a_walker.arrived) {
        member.gap = 0;
        a_walker.secondsToReplan = 0;
        return member;
    }

    a_walker.secondsToReplan -= a_seconds;
    const bool atWaypoint = a_walker.detour && glm::distance(a_walker.position, *a_walker.detour) < WaypointReach;
    if (a_walker.secondsToReplan <= 0 || atWaypoint) {
        a_walker.detour = a_ways ? a_ways->Detour(a_walker.position, goal) : std::nullopt;
        // Unequal waits keep walkers that set out together from all planning in the same frame.
        a_walker.secondsToReplan = ReplanSeconds * (0.75F + static_cast<float>(a_index % 16) / 32);
    }
    const Vec2 way = a_walker.detour.value_or(goal) - a_walker.position;
    if (const float length = glm::length(way); length > 0) member.heading = way / length;
    return member;
}

void Crowd::MeetNeighbours() {
    m_grid.Build(m_positions, CellSize);
    m_nearby.clear();
    for (const std::uint32_t index : m_grid.Order())
        m_nearby.push_back({m_members[index].position, m_members[index].radius, index});
    m_met.resize(m_nearby.size());
    for (std::size_t index = 0; index < m_members.size(); ++index) {
        // Each pair is found by its larger walker, so one giant does not widen everybody's search.
        Member& member = m_members[index];
        const Vec2 position = member.position;
        const float radius = member.radius;
        const Vec2 range(2 * radius * NoticeRange);
        // Most of those in the cells are passed over; sorting them out without a branch spares the guesses.
        std::size_t met = 0;
        m_grid.ForEachSlotNear({position - range, position + range}, [&](std::uint32_t a_slot) {
            const Nearby& nearby = m_nearby[a_slot];
            const float notice = (radius + nearby.radius) * NoticeRange;
            const int isLarger =
                int{radius > nearby.radius} | (int{radius == nearby.radius} & int{index < nearby.index});
            m_met[met] = a_slot;
            met += static_cast<std::size_t>(isLarger & int{SqrLength(position - nearby.position) < notice * notice});
        });

        for (const std::uint32_t slot : std::span(m_met).first(met)) {
            const std::uint32_t otherIndex = m_nearby[slot].index;
            Member& other = m_members[otherIndex];
            const Vec2 between = position - other.position;
            const float distance = std::sqrt(SqrLength(between));
            const float angle = static_cast<float>(index + otherIndex) * GoldenAngle;
            const Vec2 away = distance > 1e-4F ? between / distance : Vec2(std::cos(angle), std::sin(angle));
            GiveWay(member, other, away, distance);
            GiveWay(other, member, -away, distance);
        }
    }
}

void Crowd::GiveWay(Member& a_member, const Member& a_other, Vec2 a_away, float a_distance) {
    if (a_member.priority > a_other.priority) return;
    const float bulk = a_member.radius * a_member.radius;
    const float otherBulk = a_other.radius * a_other.radius;
    const bool outranked = a_member.priority < a_other.priority && a_member.radius < a_other.radius * GiantRatio;
    const float share = outranked ? 1 : otherBulk / (bulk + otherBulk);

    const float touch = a_member.radius + a_other.radius;
    a_member.push += a_away * (std::max(touch - a_distance, 0.0F) * share);

    const float closeness = std::min((touch * NoticeRange - a_distance) / (touch * (NoticeRange - 1)), 1.0F);
    const float ahead = std::max(-glm::dot(a_away, a_member.heading), 0.0F);
    const float otherPace = std::max(-glm::dot(a_away, a_other.velocity), 0.0F);
    const float closing = a_member.maxSpeed * ahead - otherPace;
    if (closing <= 0) return;
    const float squarely = std::min(2 * ahead * closing / a_member.maxSpeed, closing / (closing + otherPace));
    const float inTheWay = closeness * squarely * std::min(4 * share * share, 1.0F);
    a_member.blocked = std::max(a_member.blocked, inTheWay);
    Vec2 aside = a_away + a_member.heading * ahead;
    // Head on, neither side is the freer one: everybody keeps right.
    if (SqrLength(aside) < HeadOn * HeadOn) aside = Vec2(a_member.heading.y, -a_member.heading.x) * HeadOn;
    a_member.sidestep += aside * inTheWay;
}

Vec2 Crowd::Advance(Walker& a_walker, const Member& a_member, float a_seconds) {
    const float speed = a_walker.maxSpeed * (1 + std::min(a_walker.catchUp * a_member.gap, MaxCatchUp));
    const Vec2 wanted = a_member.heading * (1 - a_member.blocked) + a_member.sidestep * SidestepSpeed;
    a_walker.velocity += Limited(Limited(wanted, 1) * speed - a_walker.velocity, a_walker.acceleration * a_seconds);
    a_walker.velocity = Limited(a_walker.velocity, a_member.gap / a_seconds);

    Vec2 push = Limited(a_member.push, a_walker.radius) * (PushRate * a_seconds / (1 + PushRate * a_seconds));
    if (a_walker.arrived) {
        // The front row holds its ground, or those behind would press it into its target.
        const Vec2 inward = a_walker.destination - a_walker.position;
        if (const float pressure = glm::dot(push, inward); pressure > 0) {
            push -= inward * (pressure / SqrLength(inward));
        }
    }
    return a_walker.velocity * a_seconds + push;
}

} // namespace Platform
