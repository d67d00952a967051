/*
 * Measures a curve once, then finds points on it by the distance travelled. The constructor adds
 * up straight pieces between samples, At looks a distance up in that table, and Evaluate computes
 * the curve itself for both. The points must not change afterwards, or the table would no longer
 * match them.
 */
#include "platform/tween/Spline.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr std::size_t SamplesPerStretch = 10;

} // namespace

Spline::Spline(std::vector<Vec3> a_points) : m_points(std::move(a_points)) {
    const std::size_t samples = (m_points.size() - 1) * SamplesPerStretch;
    m_distances.reserve(samples + 1);
    m_distances.push_back(0);
    Vec3 previous = m_points.front();
    for (std::size_t sample = 1; sample <= samples; ++sample) {
        const Vec3 point = Evaluate(static_cast<float>(sample) / SamplesPerStretch);
        m_distances.push_back(m_distances.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vec3 Spline::At(float a_progress) const {
    const float distance = std::max(a_progress, 0.0F) * m_distances.back();
    const auto after = std::ranges::upper_bound(m_distances, distance);
    // Reached at a progress of 1 or more, and by a single point, whose table holds just 0.
    if (after == m_distances.end()) return m_points.back();

    const auto before = after - 1;
    // The distance is at least *before and less than *after, so the divisor is above 0 even where
    // points coincide.
    const float sample = static_cast<float>(before - m_distances.begin()) + (distance - *before) / (*after - *before);
    return Evaluate(sample / SamplesPerStretch);
}

Vec3 Spline::Evaluate(float a_place) const {
    const std::size_t last = m_points.size() - 1;
    // The very end of the curve belongs to the last stretch, at time 1.
    const std::size_t stretch = std::min(static_cast<std::size_t>(a_place), last - 1);
    const Vec3 from = m_points[stretch];
    const Vec3 to = m_points[stretch + 1];
    // An end point has no outer neighbour, so the curve leaves it straight towards the inner one.
    const Vec3 leaving = stretch > 0 ? (to - m_points[stretch - 1]) / 2.0F : to - from;
    // The next stretch leaves its first point with this same vector, so the curve has no kink
    // there.
    const Vec3 arriving = stretch + 1 < last ? (m_points[stretch + 2] - from) / 2.0F : to - from;

    const float time = a_place - static_cast<float>(stretch);
    const float rest = 1 - time;
    return glm::mix(from, to, time * time * (3 - 2 * time)) + (leaving * rest - arriving * time) * time * rest;
}

} // namespace Platform
