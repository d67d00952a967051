/*
 * Plays effects from an age, a seed and a trail of poses. AppendParticles works out anew which
 * births can still be alive, and gets the same ones each time because ForEachBirth numbers them by
 * time and not by frame. OnLateUpdate advances the age, records the trail and takes the system off
 * the shared list once its last particle must be dead; only then can its end be carried out.
 * `m_playingIndex` is both the slot in that list and the sign of playing.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/core/Random.h"

#include <algorithm>
#include <limits>

namespace Platform {
namespace {

/// Keeps a loop that was authored with no duration from bursting without end.
constexpr double ShortestLoop = 0.01;

struct PlayingSystems {
    std::vector<ParticleSystem*> list;
};

// A particle's dice are seeded with family plus number. If families were plain sums too, particle
// 1 of play 0 would be the twin of particle 0 of play 1, so the sum goes through the generator
// first.
std::uint64_t DeriveSeed(std::uint64_t a_family, std::uint64_t a_member) {
    return RandomStream(a_family + a_member).Next();
}

/// Calls `a_born(time, family, number)` for each particle born from `a_from` to `a_to`, both included.
void ForEachBirth(const ParticleEmission& a_emission, std::uint64_t a_seed, double a_from, double a_to, auto a_born) {
    if (a_emission.rate > 0) {
        // At a rate of 10, from 0.25 to 0.5, this starts at 3 and gives births at 0.3, 0.4 and
        // 0.5.
        auto number = static_cast<std::uint64_t>(std::ceil(a_from * a_emission.rate));
        for (; number <= a_to * a_emission.rate; ++number)
            a_born(number / static_cast<double>(a_emission.rate), a_seed, number);
    }

    const double period = std::max<double>(a_emission.duration, ShortestLoop);
    std::uint64_t burstSeed = a_seed;
    for (const ParticleBurst& burst : a_emission.bursts) {
        burstSeed = DeriveSeed(~burstSeed, 0);
        // With a period of 2, a burst at 0.5 and `a_from` at 3, the first play is 2, at 4.5. A
        // burst still to come gives a negative number, which must not reach the unsigned cast.
        auto play = static_cast<std::uint64_t>(std::max(0.0, std::ceil((a_from - burst.time) / period)));
        for (; play * period + burst.time <= a_to && (play == 0 || a_emission.loop); ++play) {
            const std::uint64_t playSeed = DeriveSeed(burstSeed, play);
            for (int number = 0; number < burst.count; ++number) a_born(play * period + burst.time, playSeed, number);
        }
    }
}

} // namespace

REGISTER_COMPONENT(ParticleSystem)

std::span<ParticleSystem* const> ParticleSystem::Playing() {
    return EngineState<PlayingSystems>().list;
}

void ParticleSystem::Play() {
    if (!IsActiveAndEnabled()) return;
    PlayingSystems& playing = EngineState<PlayingSystems>();
    if (!IsPlaying()) {
        m_playingIndex = playing.list.size();
        playing.list.push_back(this);
    }
    m_seed = Random::Cosmetic().Next();
    m_age = 0;
    m_emitsUntil = LastBirth();
    m_endPending = m_end != EParticleEnd::NOTHING;
    // Ages start again at 0, and Record would turn away poses earlier than those left from the
    // last play.
    m_trail.Clear();
}

void ParticleSystem::Stop() {
    // Taking the lesser keeps a late Stop from reopening an emission that has ended.
    m_emitsUntil = std::min(m_emitsUntil, m_age);
}

void ParticleSystem::OnEnable() {
    if (m_playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    LeavePlaying();
    // Hidden with a parent, a flash would otherwise go off again when that parent next shows.
    if (std::exchange(m_endPending, false) && m_end == EParticleEnd::DEACTIVATE && !GetObject().IsActive())
        GetObject().SetActive(false);
}

void ParticleSystem::OnLateUpdate(float a_deltaTime) {
    if (IsPlaying()) {
        // Asked before the age moves on, so the frame that passes the last birth still records a
        // pose to blend towards.
        const bool wasEmitting = m_age <= m_emitsUntil;
        m_age += (m_realTime ? Time::RealDelta() : a_deltaTime) * m_simulationSpeed;
        // The first pose is taken here and not in Play, because a pooled effect is placed after it is switched on.
        if (m_space == EParticleSpace::WORLD && wasEmitting) {
            m_trail.ForgetBefore(m_age - m_particle.LongestLife());
            m_trail.Record(PoseNow());
        }
        if (m_age >= m_emitsUntil + m_particle.LongestLife()) LeavePlaying();
    }
    if (m_endPending && !IsPlaying()) FinishOnceAlone();
}

void ParticleSystem::LeavePlaying() {
    if (!IsPlaying()) return;
    std::vector<ParticleSystem*>& list = EngineState<PlayingSystems>().list;
    list.back()->m_playingIndex = m_playingIndex;
    list[*m_playingIndex] = list.back();
    list.pop_back();
    m_playingIndex.reset();
}

void ParticleSystem::FinishOnceAlone() {
    for (const ParticleSystem* system : GetObject().GetComponentsInChildren<ParticleSystem>())
        if (system->IsPlaying()) return;

    // Cleared first, so that OnDisable finds no end left to carry out when the object is switched
    // off.
    m_endPending = false;
    if (m_end == EParticleEnd::DESTROY)
        GetObject().Destroy();
    else
        GetObject().SetActive(false);
}

double ParticleSystem::LastBirth() const {
    if (m_emission.loop) return std::numeric_limits<double>::infinity();
    // A burst may lie beyond the duration: with 0.5 seconds and a burst at 0.8, the last birth is
    // at 0.8.
    float last = m_emission.rate > 0 ? m_emission.duration : 0;
    for (const ParticleBurst& burst : m_emission.bursts) last = std::max(last, burst.time);
    return last;
}

EmitterTrail::Pose ParticleSystem::PoseNow() const {
    return {m_age, GetTransform().Position(), GetTransform().Rotation()};
}

float ParticleSystem::Scale() const {
    return std::abs(GetTransform().WorldScale().x);
}

ParticleBounds ParticleSystem::Bounds() const {
    const Vec3 center = GetTransform().Position();
    // Reach counts from the place of birth, so the distance to the furthest recorded pose is
    // added.
    return {center, m_trail.FurthestFrom(center) + m_particle.Reach() * Scale()};
}

void ParticleSystem::AppendParticles(std::vector<Particle>& o_particles) const {
    if (!IsPlaying()) return;
    const EmitterTrail::Pose now = PoseNow();
    const float scale = Scale();
    const double oldest = std::max(0.0, m_age - m_particle.LongestLife());
    const auto append = [&](double a_time, std::uint64_t a_family, std::uint64_t a_number) {
        // Without a trail, as in local space, particles follow the emitter's present pose. Scale
        // and tint are the present ones in either case.
        const EmitterTrail::Pose pose = m_trail.IsEmpty() ? now : m_trail.At(a_time);
        m_particle.Append({a_family, a_number, pose.position, pose.rotation, scale, m_startColor},
                          static_cast<float>(m_age - a_time), m_look, o_particles);
    };
    ForEachBirth(m_emission, m_seed, oldest, std::min(m_age, m_emitsUntil), append);
}

} // namespace Platform
