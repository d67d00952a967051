/*
 * Does the geometry for circles and turned boxes: distance, overlap, sweeps and rays. Box cases
 * are worked out in the box's own frame, where its sides are parallel to the axes, and directions
 * are turned back to world space at the end. `Overlaps` builds on `Distance` when a circle meets a
 * box, and `Sweep` builds on `Overlaps` and `Raycast`. Outlines that just touch count as
 * overlapping.
 */
#include "platform/physics/Shape.h"

#include "platform/physics/Slabs.h"

namespace Platform {
namespace {

constexpr float MaxSweepSamples = 256;

Vec2 SideAxis(const Shape& a_box) {
    return {-a_box.axis.y, a_box.axis.x};
}
// Only turns, so lengths are kept; for a point, the caller first subtracts the centre.
Vec2 ToLocal(const Shape& a_box, Vec2 a_vector) {
    return {glm::dot(a_vector, a_box.axis), glm::dot(a_vector, SideAxis(a_box))};
}
Vec2 ToWorld(const Shape& a_box, Vec2 a_vector) {
    return a_box.axis * a_vector.x + SideAxis(a_box) * a_vector.y;
}

/// Whether one of the first box's sides has the whole of the second beyond it.
bool SideSeparates(const Shape& a_box, const Shape& a_other) {
    // Seen from the first box, the other's bounds show its extent along both side directions. Two
    // boxes are apart exactly when this separates them from one side or the other, so `Overlaps`
    // asks both ways round.
    const Shape local{.center = ToLocal(a_box, a_other.center - a_box.center),
                      .halfSize = a_other.halfSize,
                      .axis = ToLocal(a_box, a_other.axis)};
    return !Touch(local.Bounds(), {-a_box.halfSize, a_box.halfSize});
}

} // namespace

float Shape::Distance(Vec2 a_point) const {
    if (IsCircle()) return glm::distance(a_point, center) - radius;
    // For half sizes (2, 1), local point (5, 5) is (3, 4) beyond the sides, so 5 away from the
    // corner. Point (1, 0) gives (-1, -1), so the distance is -1, to the nearest side.
    const Vec2 beyond = glm::abs(ToLocal(*this, a_point - center)) - halfSize;
    return glm::length(glm::max(beyond, 0.0F)) + std::min(std::max(beyond.x, beyond.y), 0.0F);
}

Vec2 Shape::Outward(Vec2 a_point) const {
    const Vec2 local = ToLocal(*this, a_point - center);
    const Vec2 beyond = glm::abs(local) - halfSize;
    // The side that is nearest from inside, or the one passed from outside. Past both sides, the
    // way leads straight from the corner. A circle has no half size, so this gives its radial
    // direction, and at the very centre a direction along x instead of a division by zero.
    Vec2 outward = beyond.x >= beyond.y ? Vec2(1, 0) : Vec2(0, 1);
    if (beyond.x > 0 && beyond.y > 0) outward = glm::normalize(beyond);
    return ToWorld(*this, {std::copysign(outward.x, local.x), std::copysign(outward.y, local.y)});
}

bool Shape::Overlaps(const Shape& a_other) const {
    if (IsCircle() && a_other.IsCircle()) {
        const Vec2 between = a_other.center - center;
        const float reach = radius + a_other.radius;
        return SqrLength(between) <= reach * reach;
    }
    if (IsCircle()) return a_other.Distance(center) <= radius;
    if (a_other.IsCircle()) return Distance(a_other.center) <= a_other.radius;
    return !SideSeparates(*this, a_other) && !SideSeparates(a_other, *this);
}

std::optional<float> Shape::Sweep(Vec2 a_from, const Shape& a_other) const {
    Shape moving = *this;
    moving.center = a_from;
    if (moving.Overlaps(a_other)) return 0.0F;
    const Vec2 move = center - a_from;
    const float length = glm::length(move);
    // Written this way round so that a NaN length ends here too.
    if (!(length > 0)) return std::nullopt;

    if (IsCircle() && a_other.IsCircle()) {
        // Growing the target by the moving radius turns the sweep into a ray. Two circles of
        // radius 1, one going from x = 0 to 10 and the other at 6: the ray meets radius 2 at 4,
        // fraction 0.4.
        const auto hit = Circle(a_other.center, radius + a_other.radius).Raycast(a_from, move / length, length);
        return hit ? std::optional(hit->distance / length) : std::nullopt;
    }

    // Samples half a thickness apart leave no gap for even the thinnest box.
    const float spacing = radius + std::min(halfSize.x, halfSize.y);
    // A half thickness of 0.5 and a move of 3 give 6 samples. A box without thickness gives
    // infinity, which the cap turns into 256.
    const int samples = static_cast<int>(std::min(std::ceil(length / spacing), MaxSweepSamples));
    for (int sample = 1; sample <= samples; ++sample) {
        const float fraction = static_cast<float>(sample) / static_cast<float>(samples);
        moving.center = a_from + move * fraction;
        if (moving.Overlaps(a_other)) return fraction;
    }
    return std::nullopt;
}

std::optional<ShapeHit> Shape::Raycast(Vec2 a_origin, Vec2 a_direction, float a_length) const {
    const Vec2 start = a_origin - center;
    if (IsCircle()) {
        const float closest = -glm::dot(start, a_direction);
        // Half the chord that the ray cuts, squared. With radius 2 and the centre 5 straight ahead
        // it is 4 - 25 + 25 = 4, so the ray enters at 5 - 2 = 3. Zero or less is a graze or a
        // miss.
        const float halfChordSquared = radius * radius - SqrLength(start) + closest * closest;
        if (!(halfChordSquared > 0)) return std::nullopt;
        const float distance = closest - std::sqrt(halfChordSquared);
        // Negative when the ray starts inside or the circle lies behind it.
        if (distance < 0 || distance > a_length) return std::nullopt;
        return ShapeHit{distance, Outward(a_origin + a_direction * distance)};
    }

    const Vec2 direction = ToLocal(*this, a_direction);
    const auto entry = EnterBox(ToLocal(*this, start), direction, halfSize);
    if (!entry || entry->distance > a_length) return std::nullopt;
    Vec2 normal{0};
    // The side entered faces against the ray.
    normal[entry->axis] = -std::copysign(1.0F, direction[entry->axis]);
    return ShapeHit{entry->distance, ToWorld(*this, normal)};
}

} // namespace Platform
