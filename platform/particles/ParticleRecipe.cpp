/*
 * Works out a particle at a given age from its birth alone, so nothing is stored between frames.
 * Append seeds its dice with the birth's family and number and draws in a fixed order, which gives
 * a particle the same life, launch and shade at every age. A draw that is added or moved changes
 * those that come after it. Reach takes the largest values of the same recipe to bound the
 * distance.
 */
#include "platform/particles/ParticleRecipe.h"

#include "platform/core/Random.h"
#include "platform/tween/Easing.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr Vec3 Down{0, 0, 1};

/// Where a particle starts and which way it leaves, in its emitter's space.
struct Launch {
    Vec3 offset;
    Vec3 heading;
};

float Draw(RandomStream& a_dice, Vec2 a_range) {
    return a_dice.Range(a_range.x, a_range.y);
}

/// Siblings leave a golden angle apart, so that even a small burst spreads all round and does not clump.
float BearingOf(const ParticleRecipe::Birth& a_birth) {
    // The fraction is taken as a double, since the high numbers of a long stream would leave a
    // float few digits for it. From an offset of 0, numbers 0, 1 and 2 leave at 0, 0.618 and 0.236
    // of a turn.
    const double turns =
        RandomStream(~a_birth.family).Value() + static_cast<double>(a_birth.number) * std::numbers::phi;
    return 2 * Pi * static_cast<float>(turns - std::floor(turns));
}

/// The direction at right angles to `a_axis` that lies `a_bearing` radians round it.
Vec3 Across(Vec3 a_axis, float a_bearing) {
    // Crossing with an axis close to x would leave almost nothing to normalize, so y stands in
    // there.
    const Vec3 side = glm::normalize(glm::cross(a_axis, std::abs(a_axis.x) < 0.9F ? Vec3(1, 0, 0) : Vec3(0, 1, 0)));
    return side * std::cos(a_bearing) + glm::cross(a_axis, side) * std::sin(a_bearing);
}

/// A direction that leans from `a_axis` towards `a_across`, drawn evenly from the cap of `a_degrees` round the axis.
Vec3 AnyLeaning(Vec3 a_axis, Vec3 a_across, float a_degrees, RandomStream& a_dice) {
    // Equal steps in the cosine cover equal areas of a sphere, whereas an evenly drawn angle would
    // crowd the axis.
    const float along = a_dice.Range(std::cos(glm::radians(a_degrees)), 1.0F);
    return a_axis * along + a_across * std::sqrt(std::max(0.0F, 1 - along * along));
}

Launch DrawLaunch(const ParticleRecipe& a_recipe, float a_bearing, RandomStream& a_dice) {
    const Vec3 axis = a_recipe.direction == Vec3(0) ? -Down : glm::normalize(a_recipe.direction);
    const Vec3 across = Across(axis, a_bearing);
    // The root spreads starts evenly over a disc, where area grows with the square of the
    // distance: a quarter of them fall within half the radius.
    const float distance = a_recipe.radius * std::sqrt(a_dice.Value());
    switch (a_recipe.shape) {
    case EParticleShape::CONE: return {across * distance, AnyLeaning(axis, across, a_recipe.spread, a_dice)};
    case EParticleShape::CIRCLE: return {across * a_recipe.radius, across};
    case EParticleShape::BOX:
        return {(Vec3{a_dice.Value(), a_dice.Value(), a_dice.Value()} - 0.5F) * a_recipe.box, axis};
    case EParticleShape::SPHERE:
    case EParticleShape::HEMISPHERE: break;
    }
    const Vec3 heading = AnyLeaning(axis, across, a_recipe.shape == EParticleShape::SPHERE ? 180 : 90, a_dice);
    return {heading * distance, heading};
}

/// How far drag lets a speed of 1, and a pull of 1, carry a particle in a given time.
struct Flight {
    Flight(float a_drag, float a_seconds) {
        if (a_drag < 0.01F) {
            coasted = a_seconds;
            fallen = a_seconds * a_seconds / 2;
            return;
        }
        // With a drag of 2, after half a second 0.37 of the speed is left, 0.32 is coasted and
        // 0.09 fallen, against 0.5 and 0.125 in free flight.
        speedLeft = std::exp(-a_drag * a_seconds);
        coasted = (1 - speedLeft) / a_drag;
        fallen = (a_seconds - coasted) / a_drag;
    }

    float speedLeft = 1;
    float coasted = 0;
    float fallen = 0;
};

template <class T>
T OverLife(const std::vector<T>& a_keys, float a_share, T a_default) {
    if (a_keys.empty()) return a_default;
    // Three keys at a share of 0.75 give place 1.5, halfway between the second and the third.
    const float place = a_share * static_cast<float>(a_keys.size() - 1);
    const auto key = static_cast<std::size_t>(place);
    return Mix(a_keys[key], a_keys[std::min(key + 1, a_keys.size() - 1)], place - static_cast<float>(key));
}

float Largest(Vec2 a_range) {
    return std::max(std::abs(a_range.x), std::abs(a_range.y));
}

} // namespace

void ParticleRecipe::Append(const Birth& a_birth, float a_age, EParticleLook a_look,
                            std::vector<Particle>& o_particles) const {
    RandomStream dice(a_birth.family + a_birth.number);
    const float life = Draw(dice, lifetime);
    // A life of zero also ends here, before the division by it.
    if (a_age < 0 || a_age >= life) return;
    const float lived = a_age / life;

    Particle& particle = o_particles.emplace_back();
    particle.size = Draw(dice, size) * OverLife(sizeOverLife, lived, 1.0F) * a_birth.scale;

    const Launch launch = DrawLaunch(*this, BearingOf(a_birth), dice);
    const Vec3 velocity = a_birth.rotation * launch.heading * Draw(dice, speed);
    const Flight flight(drag, a_age);
    // Gravity is added after the turn by the emitter's rotation, so it pulls towards the ground
    // however the emitter is tilted.
    const Vec3 travel = a_birth.rotation * launch.offset + velocity * flight.coasted + Down * gravity * flight.fallen;
    particle.position = a_birth.position + travel * a_birth.scale;
    // Down is positive and the ground lies at 0, so a particle 0.2 wide stops with its centre at
    // -0.1.
    if (lands) particle.position.z = std::min(particle.position.z, -particle.size / 2);

    particle.angle = glm::radians(Draw(dice, angle));
    particle.angle += glm::radians(Draw(dice, spin)) * flight.coasted;

    const float shade = 1 - shadeVariation * dice.Value();
    const Color tint{shade, shade, shade, OverLife(alphaOverLife, lived, 1.0F)};
    particle.color = a_birth.color * tint * OverLife(colorOverLife, lived, Color{1, 1, 1, 1});

    if (a_look == EParticleLook::CHUNK)
        particle.rotation = glm::angleAxis(particle.angle, Across(launch.heading, dice.Range(0.0F, 2 * Pi)));
    // This is the velocity at this age: `coasted` is also the speed that a pull of 1 has built up
    // against the drag.
    if (a_look == EParticleLook::SPARK)
        particle.stretch = (velocity * flight.speedLeft + Down * gravity * flight.coasted) * stretch * a_birth.scale;
}

float ParticleRecipe::Reach() const {
    const Flight flight(drag, LongestLife());
    const float start = shape == EParticleShape::BOX ? glm::length(box) / 2 : radius;
    const float body = Largest(size) * (sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife));
    return start + Largest(speed) * (flight.coasted + stretch) + std::abs(gravity) * flight.fallen + body;
}

} // namespace Platform
