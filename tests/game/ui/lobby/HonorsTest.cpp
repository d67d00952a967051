/*
 * Tests the honors panel with its pages for achievements, badges and tasks. Progress and badges
 * are put straight into the player's data, then the panel is opened and used by taps, and the
 * store shows what was paid. Which page opens first depends on whether a reward is waiting. Views
 * are looked up again after a page changes, since the list may have shrunk.
 */
#include "game/ui/badges/UIBadge.h"
#include "game/ui/lobby/UILobby.h"
#include "game/ui/lobby/honors/UIAchievementEntry.h"
#include "platform/text/Sprite.h"
#include "tests/game/support/ProgressTest.h"

namespace Tests {
namespace {

using namespace Qelvar;

class Honors : public ProgressTest {
protected:
    // Runs before the body of each test, so the lobby is there when Open is called.
    Honors() { StandInLobby(); }

    void Open() {
        UILobby::ToggleUIPanel(UILobby::ELobbyPanels::HONORS, true);
        RunFor(1);
    }

    static UIAchievementEntry& Entry(int a_index) { return *Scenes::FindAll<UIAchievementEntry>().at(a_index); }
    static int Coins() { return GameInstance::Store()->ItemsAmount("CURRENCY"); }
};

TEST_F(Honors, OpensOnWaitingRewardsAndPaysEachOnce) {
    const auto ladder = Assets::Get<AchievementsConfig>("achievements");
    const std::string id = ladder->data[0].id;
    // Progress is set to the start of the third row, so the first two are complete and two rewards
    // wait. This relies on the first three rows of the config being levels of one achievement.
    PlayerAchievements().UpdateAchievementProgress_Internal(id, ladder->data[2].minMax.x, true);
    int coins = Coins();
    Open();
    ASSERT_TRUE(IsShown("AchievementsPage"));
    EXPECT_EQ(Part<Label>(Entry(0), "Progress/Label").Text(),
              fmt::format("{}/{}", ladder->data[2].minMax.x, ladder->data[2].minMax.y));
    EXPECT_EQ(Part<Image>(Entry(0), "Medal").GetSprite(), Assets::Get<Sprite>("achievements/ACH_BG_2"));

    Button& claim = Part<Button>(Entry(0), "Claim");
    for (int level = 0; level < 2; ++level) {
        const int reward = ladder->data[level].reward.amount;
        EXPECT_EQ(Part<Label>(claim, "Label").Text(), fmt::format("Get <sprite name=CURRENCY_SOFT> {}", reward));
        TapOn(claim);
        // The sum is raised inside the check, which evaluates it once, so coins holds the expected
        // total for the next round and for the relaunch.
        EXPECT_EQ(Coins(), coins += reward);
    }
    EXPECT_FALSE(claim.IsActiveAndEnabled());
    // Raises the click directly, because the hidden button can't be tapped. With nothing left to
    // claim it must log an error and pay nothing.
    claim.e_onClick.Raise();
    EXPECT_THAT(Errors(), ElementsAre("SOMETHING WENT WRONG!"));

    Tap("Honors/Header/Close");
    EXPECT_FALSE(IsShown("AchievementsPage"));
    // With no reward waiting, the panel opens on the badges this time.
    Open();
    EXPECT_TRUE(IsShown("BadgesPage"));

    // The payment and the claimed state both have to survive a new start, or the rewards could be
    // collected twice.
    Relaunch();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(PlayerAchievements().UnclaimedRewardsCount(), 0);
}

TEST_F(Honors, BringsAWaitingRewardIntoView) {
    const AchievementData& last = Assets::Get<AchievementsConfig>("achievements")->data.back();
    // Uses the last achievement in the config, which lies furthest down the list. The tap below
    // can reach its button only if the panel has scrolled to it.
    PlayerAchievements().UpdateAchievementProgress_Internal(last.id, last.minMax.x, true);
    const int coins = Coins();
    Open();
    Tap(last.id + "/Claim");
    EXPECT_GT(Coins(), coins);
}

TEST_F(Honors, ListsTheBadgesOwnedOrAHint) {
    Open();
    EXPECT_TRUE(IsShown("NoBadges"));

    Give("BADGE:DODGES:1:1");
    Give("BADGE:KILLS_TOTAL:3:1");
    // Leaving the page and coming back makes it read the badges again, as they were given while
    // the panel was open.
    Tap("TasksTab");
    EXPECT_TRUE(IsShown("TasksPage"));
    EXPECT_FALSE(IsShown("BadgesPage"));
    Tap("BadgesTab");
    EXPECT_FALSE(IsShown("NoBadges"));
    const auto badges = Scenes::FindAll<UIBadge>();
    ASSERT_EQ(badges.size(), 2U);
    // A single badge hides its count; three of a kind show it.
    EXPECT_FALSE(Part<Label>(*badges[0], "Count").IsActiveAndEnabled());
    EXPECT_EQ(Part<Label>(*badges[1], "Count").Text(), "3");

    GameInstance::Store()->Remove(Item("BADGE", "DODGES", 1), true);
    Tap("BadgesTab");
    // Compares pointers: the remaining badge must keep its view, not get a new one.
    EXPECT_THAT(Scenes::FindAll<UIBadge>(), ElementsAre(badges[1]));
}

TEST_F(Honors, DescribesAnAchievementButNotBeyondItsPage) {
    Open();
    Tap("AchievementsTab");
    TapOn(Entry(1));
    EXPECT_TRUE(IsShown("AchievementInfo/Tip"));
    EXPECT_EQ(TextOf("AchievementInfo/Tip/Bubble/Description"), Locale::GetText("SID_ACH_DESC_" + Entry(1).ID()));

    // The tip belongs to the achievements page, so it must go with the page and not hang over the
    // next one.
    Tap("TasksTab");
    RunFor(0.3F);
    EXPECT_FALSE(IsShown("AchievementInfo/Tip"));
}

} // namespace
} // namespace Tests
