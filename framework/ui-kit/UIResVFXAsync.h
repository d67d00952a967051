#pragma once

#include "framework/Framework.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <string>

namespace Corvel {

/// One icon of a reward: it pops out of the bunch, flies into the counter that it belongs to and removes itself.
class UIResVFXAsync final : public Component {
public:
    /// Starts the animation, `a_index` small delays from now. `a_bunch`, when given, is removed with the icon.
    void SetDistort(int a_index, Ref<Transform> a_destination, Ref<Object> a_bunch,
                    std::function<void()> a_onComplete = {});
    void SetBunch(Ref<Object> a_bunch) { m_bunch = a_bunch; }

private:
    void SetStarPath();
    void OnStarLanded();
    Tween OnOwnClock(Tween a_tween) const { return a_tween.RealTime(m_ignoreTimeScale); }

    Vec3 DistortRange{180, 150, 0}; ///< Half the range of the spread, in local units.
    float EndScale = 0.3F;
    float SmallDelay = 0.08F;
    float DistortDuration = 0.35F;
    float PathDuration = 0.6F;
    Vec3 MiddlePointOffset{-1, 2, 0}; ///< Bends the flight, in world units.
    std::string AudioSound;
    bool m_ignoreTimeScale = false;

    int m_idx = 0;
    Ref<Transform> m_destination;
    Ref<Object> m_bunch;
    std::function<void()> m_onCompleteAction;

    AUTHORED_FIELDS(UIResVFXAsync, Component, DistortRange, EndScale, SmallDelay, DistortDuration, PathDuration,
                    MiddlePointOffset, AudioSound, m_ignoreTimeScale)
};

} // namespace Corvel
