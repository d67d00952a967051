#pragma once

#include "platform/animation/LayerPlayer.h"
#include "platform/core/Ref.h"

namespace Platform {

class Animator;

/// Wakes each animator in the frames in which it has something to do. The others cost one comparison.
class AnimationSchedule final : public Tracked {
public:
    AnimationSchedule();

    void Add(Animator& a_animator);
    void Remove(Animator& a_animator);
    void SetWake(size_t a_index, double a_time) { m_wakeTimes[a_index] = a_time; }

    /// Shares from 0 to 1, each far from those just before it.
    double NextStagger();

private:
    void Run();

    std::vector<double> m_wakeTimes;
    std::vector<Animator*> m_animators;
    std::vector<Animator*> m_waking;
    LayerPlayer::Events m_due;
    double m_stagger = 0;
};

} // namespace Platform
