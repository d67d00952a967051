#pragma once

#include "tools/drive/bot/Bot.h"
#include "tools/drive/monkey/Journal.h"

namespace Qelvar::Drive {

/// What a sensible player can always get done, whatever state the game has been left in. False means that it
/// could not within its time, which is a stall.
class Errands {
public:
    Errands(Session& a_session, Journal& o_journal)
        : m_session(a_session), m_journal(o_journal), m_hands(a_session), m_bot(a_session, m_hands) {}

    /// Closes and answers whatever is up, until the leader can be steered or the end screen waits.
    bool RegainControl();

    /// In a level: the bot plays for that long, or until the game asks something.
    void Play(float a_seconds, Bot::EMood a_mood, bool a_stopsAtOffers);
    /// In a level: through the settings, or the end screen when it is up, until the fade has begun.
    bool LeaveLevel();

    /// In the lobby: walks into the page's zone until the page is open.
    bool Open(std::string_view a_page);
    /// In the lobby: opens the map and presses Go, until the departure has begun.
    bool Depart();

private:
    /// Takes steps until the goal is reached.
    bool Pursue(const std::function<bool()>& a_goal, const std::function<void()>& a_step);
    /// Taps the first of these that answers.
    bool TapAny(std::initializer_list<std::string_view> a_names);
    bool Dismiss();
    void StepTowardsPage(std::string_view a_page);

    Session& m_session;
    Journal& m_journal;
    Hands m_hands;
    Bot m_bot;
    double m_startedAt = 0;
};

} // namespace Qelvar::Drive
