#pragma once

#include "platform/core/Random.h"
#include "tools/drive/Hands.h"
#include "tools/drive/bot/Pilot.h"

namespace Qelvar::Drive {

/// Plays a level as a decent player would, with nothing but the hands: it reads the scene and never changes it.
class Bot {
public:
    /// How it spends a moment.
    enum class EMood { Fight, Idle };

    Bot(Session& a_session, Hands& a_hands);

    /// Answers whatever the level asks, steers, and lets the time of one reaction pass.
    void Step(EMood a_mood = EMood::Fight);
    /// The same with a goal of the caller's.
    void StepTowards(const Pilot::Goal& a_goal);

    /// Steps until the condition holds, and lets go of the stick. False when it has not within that time.
    bool PlayUntil(const std::function<bool()>& a_condition, float a_seconds, EMood a_mood = EMood::Fight);

    /// Until the leader is within the radius of the object, or the object is out of play. False when that takes too
    /// long.
    bool WalkTo(Ref<Object> a_target, float a_radius);
    /// Stays by the object until it is out of play, as a quest's zone is when its time is up.
    bool Occupy(Ref<Object> a_target);

    /// False when nothing of that name answers a tap.
    bool Tap(std::string_view a_name);

    /// Whether it takes the revives that are offered for an advertisement.
    void SetWatchesAds(bool a_watches) { m_watchesAds = a_watches; }

private:
    void AnswerOffers();
    void PickAbility();
    /// Exchanges the threats for those of the look before: it acts on what it saw one reaction ago.
    void NoticeLate(std::vector<Battlefield::Threat>& o_threats);
    void Act(const std::optional<Battlefield>& a_field, const std::optional<Pilot::Goal>& a_goal);
    bool Approach(Ref<Object> a_target, float a_radius, const std::function<bool()>& a_arrived);

    Session& m_session;
    Hands& m_hands;
    Pilot m_pilot;
    RandomStream m_whims;
    std::vector<Battlefield::Threat> m_glimpsed;
    double m_glimpsedAt = 0;
    bool m_watchesAds = false;
};

} // namespace Qelvar::Drive
