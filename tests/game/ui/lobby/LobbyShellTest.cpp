/*
 * Tests what surrounds the lobby's screens: the reveal of new items, the coin counter, the zones
 * that open screens, the marks on their signs and the squad ring. Arrive launches the game, hands
 * over items and enters the lobby; Press and Open then wait until a screen has settled. Where a
 * test needs to know that something is gone and not merely hidden, it searches inactive objects as
 * well.
 */
#include "framework/achievements/Achievements.h"
#include "framework/ui-kit/UIResVFXAsync.h"
#include "game/ui/lobby/squad/UISquad.h"
#include "game/ui/widgets/UIItemView.h"
#include "platform/camera/Camera.h"
#include "tests/game/ui/lobby/LobbyTest.h"
#include "tests/support/Near.h"

namespace Tests {
namespace {

using namespace Qelvar;

using LobbyShellTest = LobbyTest;

TEST_F(LobbyShellTest, ARecruitIsRevealedBeforeTheWinningsAndBothOnlyOnce) {
    Launch();
    // This queue tells the lobby what to present, while Arrive puts the same items in the store.
    // The 5 coins are therefore listed in both, yet the total at the end is 5 and not 10.
    for (const char* won : {"CURRENCY:SOFT:5", "EQUIP_BODY:C_P_BUNNY:1", "SQUAD:SLOT:1"})
        GameInstance::NewItemsForUIProcessing()->Add(ItemOf(won));
    Arrive({"CURRENCY:SOFT:5", "EQUIP_BODY:C_P_BUNNY:1", "SQUAD:SLOT:1"});

    EXPECT_TRUE(IsShown("NewUnit/Details/BodyEffect"));
    EXPECT_FALSE(IsShown("NewItems"));
    // A camera hangs on the recruit while it is presented. After Ok even a search through inactive
    // objects must not find one.
    EXPECT_NE(TheSquad().GetSubject(1)->GetObject().GetComponentInChildren<Camera>(), nullptr);
    Press("NewUnit/Ok");
    EXPECT_EQ(TheSquad().GetSubject(1)->GetObject().GetComponentInChildren<Camera>(ESearch::All), nullptr);
    // The body item is missing from the list, as it has already been shown as the recruit.
    EXPECT_THAT(Texts("NewItems/List"), ElementsAre("<sprite name=CURRENCY_SOFT> 5", "<sprite name=SQUAD_SLOT> "));

    Press("NewItems/Ok");
    EXPECT_EQ(Scenes::FindAll<UIResVFXAsync>(ESearch::All).size(), 5);
    RunFor(2);
    EXPECT_THAT(Scenes::FindAll<UIResVFXAsync>(ESearch::All), IsEmpty());
    EXPECT_EQ(Coins(), 5);

    // Neither screen may return after a relaunch, so what was presented must not be kept in the
    // queue.
    Relaunch();
    Arrive();
    EXPECT_FALSE(IsShown("NewUnit"));
    EXPECT_FALSE(IsShown("NewItems"));
}

TEST_F(LobbyShellTest, AMissingItemDoesNotShiftTheViewsAfterIt) {
    Arrive();
    const auto coins = [](int a_amount) { return std::make_shared<Item>("CURRENCY", "SOFT", a_amount); };
    // The empty pointer takes up a place without showing a text, and the two items after it must
    // keep their own amounts.
    UILobby::ToggleNewItems(true, {nullptr, coins(2), coins(3)});
    EXPECT_THAT(Texts("NewItems/List"), ElementsAre(HasSubstr("> 2"), HasSubstr("> 3")));
    UILobby::ToggleNewItems(true, {coins(4), coins(5)});
    EXPECT_THAT(Texts("NewItems/List"), ElementsAre(HasSubstr("> 4"), HasSubstr("> 5")));
    // The first list used three places and the second needs two. Three views in total mean that
    // they were reused and the spare one was hidden.
    EXPECT_EQ(Named("NewItems").GetComponentsInChildren<UIItemView>(ESearch::All).size(), 3);
}

TEST_F(LobbyShellTest, TheCounterFollowsCoinsAlone) {
    Arrive({"CURRENCY:SOFT:30"});
    EXPECT_THAT(Texts("Coins"), ElementsAre("<sprite name=CURRENCY_SOFT> 30"));
    Give("CURRENCY:SOFT:12");
    // Shares the type CURRENCY with the coins but has another id, so it must not count: 30 + 12 =
    // 42.
    Give("CURRENCY:ADS_WATCH:7");
    EXPECT_THAT(Texts("Coins"), ElementsAre("<sprite name=CURRENCY_SOFT> 42"));
}

TEST_F(LobbyShellTest, AZoneOpensItsScreenOnceForALeaderWhoStays) {
    Arrive();
    const Vec2 zone = Named("ShopZone").GetTransform().Position2D();
    MoveUnit(Leader(), zone);
    // A visit of 0.2 seconds is too short. Leaving has to cancel the opening, which the following
    // two seconds would reveal.
    RunFor(0.2F);
    MoveUnit(Leader(), {0, 0});
    RunFor(2);
    EXPECT_FALSE(IsShown("Safe/Shop"));

    MoveUnit(Leader(), zone);
    RunFor(2);
    EXPECT_TRUE(IsShown("Safe/Shop"));
    Tap("Shop/Header/Close");
    // The leader still stands in the zone after the screen is closed. It must not open again while
    // nobody has left.
    RunFor(2);
    EXPECT_FALSE(IsShown("Safe/Shop"));
}

TEST_F(LobbyShellTest, MarksFollowWhatThereIsToDo) {
    Arrive({"CURRENCY:SOFT:39"});
    EXPECT_FALSE(IsShown("SquadZone/Sign/Mark"));
    EXPECT_TRUE(IsShown("ShopZone/Sign/Mark"));

    // The 40th coin is what makes the squad's mark appear; with 39 there was none.
    Give("CURRENCY:SOFT:1");
    Open(EPanel::SHOP);
    EXPECT_FALSE(IsShown("ShopZone/Sign/Mark"));
    Press("Shop/Header/Close");
    EXPECT_TRUE(IsShown("SquadZone/Sign/Mark"));
    // Looking at the unit is enough to clear the mark, although the 40 coins are still unspent.
    Open(EPanel::SQUAD_SUBJECT, &Leader());
    Press("Unit/Header/Close");
    EXPECT_FALSE(IsShown("SquadZone/Sign/Mark"));

    auto& achievements = *GameInstance::I().GetComponent<Achievements>();
    achievements.UpdateAchievementProgress_Internal("ACH_KILLS_TOTAL", 1000000, false);
    // The panel isn't open at this point; the call to close it serves to bring the marks up to
    // date.
    UILobby::ToggleUIPanel(EPanel::HONORS, false);
    EXPECT_TRUE(IsShown("HonorsZone/Sign/Mark"));
    // One achievement can hold several unclaimed levels, so each is claimed until none is left.
    for (const auto& [id, entry] : achievements.UserAchData()->dataTable)
        while (entry->HasUnclaimedReward()) achievements.ClaimReward(id);
    UILobby::ToggleUIPanel(EPanel::HONORS, false);
    EXPECT_FALSE(IsShown("HonorsZone/Sign/Mark"));
}

TEST_F(LobbyShellTest, TheRingHasACardForEachUnitAndLocksTheRest) {
    // Six of the seven places share the circle, 60 degrees apart. Place 1 lies at -30 degrees, so
    // with radius 100 it is at (86.6, -50), and place 3 at 90 degrees is straight up.
    EXPECT_THAT(UISquad::GetUIEntryOffset(1, 7, 100), Near({86.6025F, -50, 0}));
    EXPECT_THAT(UISquad::GetUIEntryOffset(3, 7, 100), Near({0, 100, 0}));

    AddAllies(2);
    Arrive();
    Press("SquadButton");
    const std::span cards = Named("Squad/Content/Ring").Children();
    ASSERT_EQ(cards.size(), 7);
    // The leader and two allies fill places 0 to 2, so 3 to 6 must be locked.
    for (int place = 0; place < 7; ++place) EXPECT_EQ(cards[place]->FindChild("Lock")->IsActive(), place > 2) << place;

    // A locked card answers with a pop-up and must not open the unit screen, as there is no unit
    // to show.
    cards[3]->GetComponent<Button>()->e_onClick.Raise();
    RunFor(0.5F);
    EXPECT_THAT(Texts("PopUps"), ElementsAre(HasSubstr("fill this seat")));
    EXPECT_FALSE(IsShown("Safe/Unit"));
    cards[2]->GetComponent<Button>()->e_onClick.Raise();
    EXPECT_NE(TheSquad().GetSubject(2)->GetObject().GetComponentInChildren<Camera>(), nullptr);
}

} // namespace
} // namespace Tests
