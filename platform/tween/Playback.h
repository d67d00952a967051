#pragma once

#include "platform/tween/Tween.h"

namespace Platform {

/// A tween behind its handle: its settings and how far it has come. A derived class says what it changes.
class Playback {
public:
    struct Settings {
        float delay = 0;
        EEase ease = EEase::OUT_QUAD;
        int plays = 1;
        ELoop loop = ELoop::RESTART;
        bool realTime = false;
        bool paused = false;
        /// Advanced by a sequence and not by the player.
        bool sequenced = false;
        std::function<void()> onStart;
        std::function<void()> onComplete;
    };

    Playback(TweenTarget a_target, float a_seconds);
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    virtual ~Playback() = default;

    /// Gives the seconds left over when it has ended, else nothing.
    std::optional<float> Advance(float a_seconds);
    virtual void Kill() { m_ended = true; }
    bool IsActive() const { return !m_ended && m_target.IsAlive(); }
    Ref<Tracked> Target() const { return m_target.Part(); }

    Settings settings;

protected:
    /// Reads the starting values, once the delay is over.
    virtual void Begin() {}
    /// Plays on after the delay; gives the seconds left over when it is through.
    virtual std::optional<float> Play(float a_seconds);
    virtual void Apply([[maybe_unused]] float a_share) {}

    bool HasBegun() const { return m_begun; }

private:
    TweenTarget m_target;
    float m_duration;
    float m_waited = 0;
    double m_elapsed = 0;
    bool m_begun = false;
    bool m_ended = false;
};

} // namespace Platform
