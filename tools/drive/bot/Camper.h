#pragma once

#include "tools/drive/Scenario.h"
#include "tools/drive/bot/Bot.h"
#include "tools/drive/bot/Outfitting.h"

namespace Qelvar::Drive {

/// The bot's visit to the camp, by walking and tapping alone.
class Camper {
public:
    /// With advertisements it also takes the shop's offers for one, and one free upgrade.
    Camper(Session& a_session, Hands& a_hands, Bot& a_bot, bool a_watchesAds)
        : m_session(a_session), m_hands(a_hands), m_bot(a_bot), m_watchesAds(a_watchesAds) {}

    /// Claims, buys, equips and upgrades, and sets off for the highest level that is open.
    Failure Visit();

private:
    void DismissNews();
    void ClaimAchievements();
    void Shop();
    void Outfit();
    /// Opens the tile of that name on the unit's screen, and presses a button of its window.
    void UsePiece(int a_unit, const std::string& a_tile, std::string_view a_button);

    /// These two do nothing once anything has failed.
    void Enter(std::string_view a_zone, std::string_view a_page);
    void Tap(std::string_view a_name);

    Session& m_session;
    Hands& m_hands;
    Bot& m_bot;
    bool m_watchesAds;
    Failure m_failure;
};

} // namespace Qelvar::Drive
