#include "platform/tween/TweenPlayer.h"

namespace Platform {
namespace {

/// How far out a punch is at each moment: swings to alternate sides that die down to 0.
struct Swings {
    float At(float a_share) const {
        const float place = std::clamp(a_share, 0.0F, 1.0F) * static_cast<float>(count);
        const int swing = static_cast<int>(place);
        return Mix(TurningPoint(swing), TurningPoint(swing + 1),
                   Eased(EEase::IN_OUT_SINE, place - static_cast<float>(swing)));
    }

    float TurningPoint(int a_swing) const {
        if (a_swing == 0 || a_swing >= count) return 0;
        const float strength = static_cast<float>(count - a_swing) / static_cast<float>(count - 1);
        return a_swing % 2 == 1 ? strength : -strength * elasticity;
    }

    int count;
    float elasticity;
};

/// Swings one vector of a transform, given its getter and setter, about its value at rest.
template <auto Get, auto Set>
class Punch final : public Playback {
public:
    Punch(Transform& a_target, Vec3 a_punch, float a_seconds, int a_vibrato, float a_elasticity)
        : Playback(a_target, a_seconds), m_transform(a_target), m_punch(a_punch),
          m_swings{std::max(2, RoundToInt(static_cast<float>(a_vibrato) * a_seconds)),
                   std::clamp(a_elasticity, 0.0F, 1.0F)} {}

private:
    /// A running punch hands over its rest value. Were each to rest where it found the target, the two would leave it
    /// swollen for good.
    void Begin() override {
        m_rest = m_written = (m_transform.*Get)();
        for (const auto& [target, playback] : TweenPlayer::Get().Of(Target())) {
            auto* earlier = dynamic_cast<Punch*>(playback);
            if (!earlier || !earlier->HasBegun() || !earlier->IsActive() || earlier->m_relieved) continue;
            m_rest = earlier->m_rest;
            m_written = earlier->m_written;
            earlier->m_relieved = true;
        }
    }

    void Apply(float a_share) override {
        if (m_relieved) return;
        // Whoever else has set a coordinate since the last frame has said where it is to rest.
        const Vec3 found = (m_transform.*Get)();
        m_rest = glm::mix(m_rest, found, glm::notEqual(found, m_written));
        m_written = m_rest + m_punch * m_swings.At(a_share);
        (m_transform.*Set)(m_written);
    }

    Transform& m_transform;
    Vec3 m_punch;
    Swings m_swings;
    Vec3 m_rest{0};
    Vec3 m_written{0};
    bool m_relieved = false;
};

} // namespace

Tween Tween::PunchScale(Transform& a_target, Vec3 a_punch, float a_seconds, int a_vibrato, float a_elasticity) {
    using ScalePunch = Punch<&Transform::LocalScale, &Transform::SetLocalScale>;
    return Start(std::make_shared<ScalePunch>(a_target, a_punch, a_seconds, a_vibrato, a_elasticity));
}

Tween Tween::PunchPosition(Transform& a_target, Vec3 a_punch, float a_seconds, int a_vibrato, float a_elasticity) {
    using PositionPunch = Punch<&Transform::LocalPosition, &Transform::SetLocalPosition>;
    return Start(std::make_shared<PositionPunch>(a_target, a_punch, a_seconds, a_vibrato, a_elasticity));
}

} // namespace Platform
