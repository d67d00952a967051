/*
 * Keeps an emitter's poses in strictly rising order of time, which the binary searches in
 * ForgetBefore and At rely on, and blends between them.
 */
#include "platform/particles/EmitterTrail.h"

#include <algorithm>

namespace Platform {

void EmitterTrail::Record(const Pose& a_pose) {
    const auto samePlace = [&](const Pose& a_other) {
        return a_other.position == a_pose.position && a_other.rotation == a_pose.rotation;
    };
    // A standstill of any length needs only its first and its latest pose.
    if (m_poses.size() >= 2 && std::all_of(m_poses.end() - 2, m_poses.end(), samePlace)) m_poses.pop_back();
    // A pose no later than the last one is dropped, so At never divides by a span of zero.
    if (m_poses.empty() || a_pose.time > m_poses.back().time) m_poses.push_back(a_pose);
}

void EmitterTrail::ForgetBefore(double a_time) {
    // The last pose at or before the time stays, since At still blends from it: of poses at 1, 2
    // and 3, forgetting before 2.5 drops only the first.
    const auto later = std::ranges::upper_bound(m_poses, a_time, {}, &Pose::time);
    if (later != m_poses.begin()) m_poses.erase(m_poses.begin(), later - 1);
}

EmitterTrail::Pose EmitterTrail::At(double a_time) const {
    const auto after = std::ranges::upper_bound(m_poses, a_time, {}, &Pose::time);
    if (after == m_poses.begin()) return m_poses.front();
    if (after == m_poses.end()) return m_poses.back();

    const Pose& before = *(after - 1);
    const auto share = static_cast<float>((a_time - before.time) / (after->time - before.time));
    return {a_time, glm::mix(before.position, after->position, share),
            glm::slerp(before.rotation, after->rotation, share)};
}

float EmitterTrail::FurthestFrom(Vec3 a_point) const {
    float furthest = 0;
    for (const Pose& pose : m_poses) furthest = std::max(furthest, glm::distance(pose.position, a_point));
    return furthest;
}

} // namespace Platform
