#include "tools/drive/bot/Pilot.h"

#include "platform/scene/Scenes.h"

namespace Qelvar::Drive {

namespace {

constexpr int Directions = 16;
/// How far ahead a move is judged, in seconds; the nearer moments weigh more.
constexpr float Moments[] = {0.2F, 0.45F, 0.75F};
/// Beyond a threat's reach, the distance at which it starts to count.
constexpr float Comfort = 1.4F;

/// The orb with the most others around it for the way that it takes.
std::optional<Vec2> RichestOrb(const Battlefield& a_field) {
    constexpr std::size_t Samples = 40;
    const std::size_t step = a_field.orbs.size() / Samples + 1;
    std::optional<Vec2> best;
    float bestWorth = 0;
    for (std::size_t i = 0; i < a_field.orbs.size(); i += step) {
        const Vec2 orb = a_field.orbs[i];
        const auto company =
            std::ranges::count_if(a_field.orbs, [orb](Vec2 a_other) { return SqrLength(a_other - orb) < 6; });
        const float worth = static_cast<float>(company) / (4 + SqrLength(orb - a_field.leader) / 4);
        if (worth > std::exchange(bestWorth, std::max(bestWorth, worth))) best = orb;
    }
    return best;
}

/// How near a move from one place to another passes a point: a stride longer than the way left still gets there.
float PassesWithin(Vec2 a_from, Vec2 a_to, Vec2 a_point) {
    const Vec2 move = a_to - a_from;
    const float squared = SqrLength(move);
    const float along = squared > 0 ? std::clamp(glm::dot(a_point - a_from, move) / squared, 0.0F, 1.0F) : 0;
    return glm::distance(a_from + move * along, a_point);
}

} // namespace

Pilot::Goal Pilot::ChooseGoal(const Battlefield& a_field) {
    const float boldness = 0.5F + a_field.vigour;
    const auto within = [&](std::optional<Vec2> a_place, float a_distance) {
        return a_place && glm::distance(*a_place, a_field.leader) < a_distance;
    };
    if (a_field.boss && !within(a_field.boss, a_field.gunRange * 0.75F))
        return {*a_field.boss, a_field.gunRange * 0.6F, 2 * boldness};
    if (a_field.questZone && within(a_field.questZone, 4) && !a_field.boss)
        return {*a_field.questZone, 1, 3 * boldness};
    if (a_field.grabAll && within(a_field.grabAll, 13)) return {*a_field.grabAll, 0, boldness};
    const std::optional<Vec2> orb = RichestOrb(a_field);
    if (a_field.questZone && !a_field.boss && !within(orb, a_field.pickupRadius + 3))
        return {*a_field.questZone, 1, boldness};
    if (orb && (!a_field.boss || within(orb, 6))) return {*orb, 0, boldness};
    return {a_field.boss.value_or(a_field.nearestEnemy.value_or(a_field.leader)), a_field.gunRange * 0.7F, 0.5F};
}

Vec2 Pilot::Steer(const Battlefield& a_field, const Goal& a_goal) {
    WayFinder* ways = Ways();
    const Vec2 waypoint =
        ways ? ways->Detour(a_field.leader, a_goal.position).value_or(a_goal.position) : a_goal.position;
    const auto remaining = [&](Vec2 a_from, Vec2 a_to) {
        return std::max(PassesWithin(a_from, a_to, waypoint) - a_goal.radius, 0.0F);
    };
    // A corner on the way is passed, not reached: nearer than one move, every step towards it would overshoot it and
    // seem to lose ground, and the bot would stand there for good.
    const Vec2 toCorner = waypoint - a_field.leader;
    const Vec2 heading = SqrLength(toCorner) > 0 ? toCorner / glm::length(toCorner) : Vec2(0);
    const auto progress = [&](Vec2 a_from, Vec2 a_to) {
        return waypoint == a_goal.position ? remaining(a_from, a_from) - remaining(a_from, a_to)
                                           : glm::dot(a_to - a_from, heading);
    };

    Vec2 best{0};
    float bestScore = std::numeric_limits<float>::lowest();
    for (int i = 0; i <= Directions; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / Directions;
        const Vec2 direction = i == 0 ? Vec2(0) : Vec2(std::cos(angle), std::sin(angle));
        // A little loyalty to the last choice keeps it from dithering between two equal ones.
        float score = 0.12F * glm::dot(direction, m_lastDirection);
        Vec2 place = a_field.leader;
        float before = 0;
        for (const float seconds : Moments) {
            const Vec2 move = direction * a_field.speed * (seconds - std::exchange(before, seconds));
            const Vec2 reached = ways ? ways->Grid().Slide(place, move) : place + move;
            score -= glm::distance(reached, place + move) * 0.3F + Danger(a_field, reached, seconds) * (1 - seconds);
            if (seconds == Moments[0]) score += a_goal.eagerness * progress(place, reached);
            place = reached;
        }
        if (score > std::exchange(bestScore, std::max(bestScore, score))) best = direction;
    }
    return m_lastDirection = best;
}

float Pilot::Danger(const Battlefield& a_field, Vec2 a_place, float a_seconds) {
    float danger = 0;
    for (const Battlefield::Threat& threat : a_field.threats) {
        const float gap = glm::distance(threat.position + threat.velocity * a_seconds, a_place) -
                          threat.chaseSpeed * a_seconds - threat.reach;
        const float closeness = std::clamp(Comfort - gap, 0.0F, Comfort + 1);
        danger += closeness * closeness * (threat.chaseSpeed > 0 ? 1.0F : 2.0F);
    }
    return danger;
}

WayFinder* Pilot::Ways() {
    if (!m_graph) {
        m_graph = Scenes::Find<NavGraph>();
        m_ways.reset();
        if (m_graph) m_ways.emplace(m_graph->Ways().Grid());
    }
    return m_ways ? &*m_ways : nullptr;
}

} // namespace Qelvar::Drive
