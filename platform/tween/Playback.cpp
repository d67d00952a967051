/*
 * Carries a tween through its delay and its passes. Advance waits out the delay, calls Begin once
 * and hands the rest of the frame to Play, which turns elapsed time into an eased share for Apply.
 * Time left over goes back to the caller, so that a sequence can give it to its next step.
 */
#include "platform/tween/Playback.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

/// Frame times that add up to a duration may fall short of it by rounding, which must not cost a frame.
constexpr float Slack = 1e-5F;

} // namespace

Playback::Playback(TweenTarget a_target, float a_seconds) : m_target(a_target), m_duration(a_seconds) {
    settings.realTime = a_target.IsInterface();
}

std::optional<float> Playback::Advance(float a_seconds) {
    if (!IsActive()) return a_seconds;
    if (settings.paused || a_seconds <= 0) return std::nullopt;

    if (!m_begun) {
        m_waited += a_seconds;
        if (m_waited + Slack < settings.delay) return std::nullopt;
        // A delay of 0.1 in frames of 0.04 is over at 0.12, and the 0.02 beyond it is played at
        // once.
        a_seconds = std::max(m_waited - settings.delay, 0.0F);
        if (const auto onStart = std::exchange(settings.onStart, nullptr)) onStart();
        if (!IsActive()) return a_seconds;
        Begin();
        m_begun = true;
    }

    const std::optional<float> leftOver = Play(a_seconds);
    if (leftOver && IsActive()) {
        m_ended = true;
        if (settings.onComplete) settings.onComplete();
    }
    return leftOver;
}

std::optional<float> Playback::Play(float a_seconds) {
    m_elapsed += a_seconds;
    const bool endless = settings.plays == Tween::Forever && m_duration > 0;
    const int plays = std::max(settings.plays, 1);
    const double total = static_cast<double>(m_duration) * plays;
    // A duration of 0 is through at once, even with Forever, so the division below never meets it.
    const bool through = !endless && !(m_elapsed + Slack < total);

    double pass = plays - 1;
    const float time = through ? 1 : static_cast<float>(std::modf(m_elapsed / m_duration, &pass));
    // When through, time is 1 and pass is the last one: two YOYO plays end backwards, at 0.
    const bool backwards = settings.loop == ELoop::YOYO && std::fmod(pass, 2) == 1;
    Apply(Eased(settings.ease, backwards ? 1 - time : time));

    if (!through) return std::nullopt;
    return std::min(a_seconds, static_cast<float>(std::max(0.0, m_elapsed - total)));
}

} // namespace Platform
