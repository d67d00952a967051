#pragma once

#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "tools/drive/monkey/Journal.h"

#include <map>
#include <set>

namespace Qelvar::Drive {

/// All that careless fingers and a busy phone can do to the game, at random. Fingers and keys may stay down from one
/// act to the next.
class Mischief {
public:
    Mischief(Session& a_session, RandomStream& a_dice, Journal& o_journal)
        : m_session(a_session), m_dice(a_dice), m_journal(o_journal) {}

    /// One act, and a pause after it that may be none at all.
    void Act();
    /// Lifts every finger and key. Takes no frame.
    void HandsOff();

private:
    /// Where to press, and what that was aimed at.
    struct Target {
        Vec2 position;
        std::string name;
    };

    void Tap();
    void DoubleTap();
    void TwoFingers();
    void Drag();
    void Hold();
    void Lift();
    void Key();
    void Wheel();
    void LoseFocus();
    void ChangeAds();
    void JumpClock();
    void Relaunch();

    /// Mostly something that answers taps, else anything visible, else anywhere.
    Target Aim();
    Vec2 AnywhereIn(const Rect& a_area);
    PointerId Press(Vec2 a_position);
    void Release(PointerId a_finger);
    /// The device has taken them away, and the game hears of no release.
    void ForgetPresses();
    bool Chance(float a_share) { return m_dice.Value() < a_share; }
    void FewFrames() { m_session.Frames(m_dice.Range(0, 3)); }

    Session& m_session;
    RandomStream& m_dice;
    Journal& m_journal;
    std::map<PointerId, Vec2> m_fingers;
    std::set<EKey> m_keys;
    /// Clear of the two that `Hands` uses.
    PointerId m_nextFinger = 2;
};

} // namespace Qelvar::Drive
