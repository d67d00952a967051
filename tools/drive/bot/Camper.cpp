/*
 * Runs one visit to the camp as a fixed series of errands: close the news, claim rewards, shop,
 * equip and upgrade, then leave for a level. The errands share m_failure. The first step that goes
 * wrong writes its reason there, after which Enter and the private Tap return at once and Visit
 * hands that reason back. Where a missing button is normal, the code calls m_bot.Tap directly,
 * since that records no failure.
 */
#include "tools/drive/bot/Camper.h"

#include "game/flow/app/GameInstance.h"
#include "game/ui/lobby/shop/UILobbyShopEntryEquipment.h"
#include "platform/core/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Widget.h"
#include "tools/drive/Progress.h"
#include "tools/drive/Sight.h"

namespace Qelvar::Drive {

namespace {

/// Long enough for a window to open or close.
constexpr float GlanceSeconds = 0.5F;
constexpr float PatienceSeconds = 10;
/// No errand takes more steps than this unless a tap has no effect.
constexpr int MostSteps = 100;

} // namespace

Failure Camper::Visit() {
    DismissNews();
    ClaimAchievements();
    Shop();
    Outfit();
    Enter("MapZone", "Map");
    Tap("Go");
    return m_failure;
}

void Camper::DismissNews() {
    // The wait comes first so that a window has time to appear before it is looked for. At most
    // one button is tapped per pass, and the loop ends after a pass that taps nothing and sees no
    // NewUnit.
    do m_session.Wait(2.5F);
    while (m_bot.Tap("NewUnit/Ok") || m_bot.Tap("NewItems/Ok") || m_bot.Tap("RateNo") || Sight::IsVisible("NewUnit"));
}

void Camper::ClaimAchievements() {
    if (UnclaimedRewards() == 0) return;
    Enter("HonorsZone", "Honors");
    Tap("AchievementsTab");
    for (int step = 0; step < MostSteps && UnclaimedRewards() > 0; ++step) {
        // Steps 0 to 9 drag from the middle to 70% of the screen's height, steps 10 to 19 to 30%,
        // and so on, so a Claim button out of view is looked for in both directions.
        const float towards = step / 10 % 2 == 0 ? 0.7F : 0.3F;
        if (!m_bot.Tap("Claim")) m_hands.Drag(Screen::Size() * 0.5F, Screen::Size() * Vec2(0.5F, towards), 0.4F);
        m_session.Wait(GlanceSeconds);
    }
    if (!m_failure && UnclaimedRewards() > 0) m_failure = "a reward cannot be claimed";
    Tap("Honors/Header/Close");
}

void Camper::Shop() {
    Enter("ShopZone", "Shop");
    const auto isTaken = [&](const UILobbyShopEntryEquipment* a_offer) {
        const ItemWithPrice& offer = a_offer->ItemWithPrice();
        return (a_offer->IsForAd() ? m_watchesAds : GameInstance::HasItem(offer.price)) &&
               Outfitting::IsWanted(offer.item);
    };
    // The offers are looked up afresh each round because a purchase can change them and what is
    // wanted. If no NewItems window follows, Tap records a failure, which ends the loop.
    while (!m_failure) {
        const auto offers = Scenes::FindAll<UILobbyShopEntryEquipment>();
        const auto offer = std::ranges::find_if(offers, isTaken);
        if (offer == offers.end()) break;
        m_hands.Tap(Widget::Of((*offer)->GetObject()).ScreenRect().Center());
        Tap("NewItems/Ok");
    }
    Tap("Shop/Header/Close");
}

void Camper::Outfit() {
    Tap("SquadButton");
    const auto upgrade = [&](const Outfitting::Fitting& a_worn) {
        UsePiece(a_worn.unit, fmt::format("{}_0/{}", a_worn.piece.type, a_worn.piece.id), "Upgrade");
    };
    // One change per step, then both questions are asked again, as each change alters the answers.
    // Swaps go first, so that upgrades are spent on pieces that stay worn.
    int steps = 0;
    for (; steps < MostSteps && !m_failure; ++steps) {
        if (const auto spare = Outfitting::NextSwap())
            UsePiece(spare->unit, "Items/" + spare->piece.id, "Equip");
        else if (const auto worn = Outfitting::NextUpgrade(true))
            upgrade(*worn);
        else
            break;
    }
    if (steps == MostSteps) m_failure = "equipping or upgrading has no effect";
    // Asked without regard to price, and only once, after the loop has used up the upgrades that
    // can be paid for.
    if (const auto worn = Outfitting::NextUpgrade(false); worn && m_watchesAds) upgrade(*worn);
    Tap("Squad/Header/Close");
}

void Camper::UsePiece(int a_unit, const std::string& a_tile, std::string_view a_button) {
    // Units count from 0 but the cards from 1, so unit 0 is squad_card#1.
    Tap(fmt::format("squad_card#{}", a_unit + 1));
    Tap(a_tile);
    Tap(a_button);
    if (Sight::IsVisible("EquipmentInfo")) Tap("EquipmentInfo/Window/Close");
    Tap("Unit/Header/Close");
}

void Camper::Enter(std::string_view a_zone, std::string_view a_page) {
    if (m_failure) return;
    // WalkTo also succeeds when its target is out of play, so arrival alone proves nothing; the
    // page must become visible too.
    if (!m_bot.WalkTo(Sight::FindInWorld(a_zone), 0.8F) ||
        !m_session.Until([&] { return Sight::IsVisible(a_page); }, PatienceSeconds))
        m_failure = fmt::format("{} did not open", a_page);
    m_session.Wait(2 * GlanceSeconds);
}

void Camper::Tap(std::string_view a_name) {
    if (m_failure) return;
    // The tap is tried again until it lands, so a button that is late to appear does not count as
    // a failure before PatienceSeconds are up.
    if (!m_session.Until([&] { return m_bot.Tap(a_name); }, PatienceSeconds))
        m_failure = fmt::format("{} cannot be tapped", a_name);
    m_session.Wait(GlanceSeconds);
}

} // namespace Qelvar::Drive
