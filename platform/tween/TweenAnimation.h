#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Platform {

/// An authored tween that moves, turns and scales its object away from the pose that it has when it first plays: a
/// spin, a bob, a pulse or a pop-in. It leaves alone what it does not change. While disabled it rests in that pose.
class TweenAnimation final : public Component {
public:
    /// Goes on from where it was paused, else starts from the beginning. While disabled, it plays once enabled.
    void Play();
    void Pause();
    /// Ends it where it stands.
    void Kill();
    /// Ends it and goes back to the resting pose.
    void Rewind();
    bool IsPlaying() const { return m_wanted && m_tween; }

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Show(float a_share);

    Vec3 m_move{0};   ///< In the parent's space.
    Vec3 m_rotate{0}; ///< Degrees about the object's own axes; 360 is a full turn.
    Vec3 m_scale{1};  ///< Factors.
    /// Plays from the changed pose to the resting one.
    bool m_from = false;
    float m_duration = 1;
    float m_delay = 0;
    EEase m_ease = EEase::IN_OUT_SINE;
    int m_plays = Tween::Forever;
    ELoop m_loop = ELoop::YOYO;
    bool m_playOnEnable = true;

    std::optional<Pose> m_rest;
    Tween m_tween;
    bool m_wanted = false;

    AUTHORED_FIELDS(TweenAnimation, Component, m_move, m_rotate, m_scale, m_from, m_duration, m_delay, m_ease, m_plays,
                    m_loop, m_playOnEnable)
};

} // namespace Platform
