/*
 * Drives one progress tween whose share Show turns into a pose relative to the resting one. The
 * resting pose is stored at the first Show and kept until Rewind, so playing again does not drift.
 * Disabling rewinds, and m_wanted remembers across it that the animation should play again once
 * enabled.
 */
#include "platform/tween/TweenAnimation.h"

namespace Platform {

REGISTER_COMPONENT(TweenAnimation)

void TweenAnimation::Play() {
    m_wanted = true;
    if (!IsActiveAndEnabled()) return;
    if (m_tween) {
        m_tween.Resume();
        return;
    }

    const auto show = [this](float a_share) { Show(m_from ? 1 - a_share : a_share); };
    m_tween = Tween::Progress(*this, m_duration, show).Delay(m_delay).Ease(m_ease).Loop(m_plays, m_loop);
    m_tween.OnComplete([this] { m_wanted = false; });
    // A pop-in must not be seen at rest during its delay.
    if (m_from) show(0);
}

void TweenAnimation::Pause() {
    m_wanted = false;
    m_tween.Pause();
}

void TweenAnimation::Kill() {
    m_wanted = false;
    m_tween.Kill();
}

void TweenAnimation::Rewind() {
    Kill();
    if (m_rest) Show(0);
    m_rest.reset();
}

void TweenAnimation::OnEnable() {
    if (m_playOnEnable || m_wanted) Play();
}

void TweenAnimation::OnDisable() {
    // Rewind clears the flag through Kill, but OnEnable needs it.
    const bool wanted = m_wanted;
    Rewind();
    m_wanted = wanted;
}

void TweenAnimation::Show(float a_share) {
    Transform& transform = GetTransform();
    if (!m_rest) m_rest = Pose{transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    if (m_move != Vec3(0)) transform.SetLocalPosition(m_rest->position + m_move * a_share);
    // Scaling the angles and not the finished rotation lets 360 degrees make a full turn: 180 at
    // share 0.5.
    if (m_rotate != Vec3(0)) transform.SetLocalRotation(m_rest->rotation * FromEuler(m_rotate * a_share));
    if (m_scale != Vec3(1)) transform.SetLocalScale(m_rest->scale * Mix(Vec3(1), m_scale, a_share));
}

} // namespace Platform
