/*
 * Tests the level map: which card it opens on, how the buttons and a drag move it, what each card
 * shows and how Go leaves the lobby. Open unlocks levels through the store and then shows the
 * panel, and Step waits after a tap until the scroll has come to rest. The scroll's position runs
 * from 0 at the first card to 1 at the last, so the five cards are 0.25 apart. Browsing to a
 * locked card must leave the selected level as it was.
 */
#include "game/flow/modes/LobbyGameMode.h"
#include "game/ui/badges/UIBadge.h"
#include "game/ui/lobby/map/UIMap.h"
#include "game/ui/lobby/map/UIMapLevelEntry.h"
#include "game/ui/lobby/map/UIMapLevelsScroll.h"
#include "tests/game/support/ProgressTest.h"

namespace Tests {
namespace {

using namespace Qelvar;

class Map : public ProgressTest {
protected:
    Map() { StandInLobby(); }

    void Open(int a_unlocked) {
        Give(fmt::format("LEVEL:INDEX:{}", a_unlocked));
        Panel().Toggle(true);
        RunFor(1);
    }

    void Step(std::string_view a_button) {
        Tap(a_button);
        RunFor(1);
    }

    // The panel is inactive while closed, so it has to be searched for among inactive objects too.
    static UIMap& Panel() { return *Scenes::Find<UIMap>(ESearch::All); }
    static std::vector<UIMapLevelEntry*> Cards() { return Scenes::FindAll<UIMapLevelEntry>(); }
    static float Position() { return Scenes::Find<UIMapLevelsScroll>()->Position(); }
};

TEST_F(Map, OpensOnTheHighestLevelAndPicksOnlyUnlockedOnes) {
    Open(2);
    // Index 2 of the cards 0 to 4 gives 2 / 4 = 0.5.
    EXPECT_FLOAT_EQ(Position(), 0.5F);
    EXPECT_NEAR(Widget::Of(Cards()[2]->GetObject()).ScreenRect().Center().x, 540, 1);
    EXPECT_FLOAT_EQ(Cards()[1]->GetTransform().LocalScale().x, 0.5F);
    EXPECT_TRUE(IsShown("Controls/Go"));
    EXPECT_FALSE(IsShown("LockedHint"));

    Step("NextLevel");
    EXPECT_FALSE(IsShown("Controls/Go"));
    EXPECT_EQ(TextOf("LockedHint"), Locale::GetText("SID_COMPLETE_PREVIOUS_LEVELS"));
    // Card 3 is in view but locked, so the selection stays on 2.
    EXPECT_EQ(GameInstance::SelectedLevelIndex(), 2);

    // The first step only returns from the locked card to 2; the other two lead to 0.
    for (int i = 0; i < 3; ++i) Step("PrevLevel");
    EXPECT_EQ(GameInstance::SelectedLevelIndex(), 0);
    EXPECT_FALSE(IsShown("PrevLevel"));
}

TEST_F(Map, NeverStartsTheLastLevel) {
    Open(4);
    // The last level can be selected once its index is reached, but it still offers no Go.
    EXPECT_EQ(GameInstance::SelectedLevelIndex(), 4);
    EXPECT_EQ(TextOf("LockedHint"), Locale::GetText("SID_UNLOCKS_IN_FUTURE_UPDATES"));
    EXPECT_FALSE(IsShown("Controls/Go"));
    EXPECT_FALSE(IsShown("NextLevel"));
}

TEST_F(Map, StaysOnItsCardsWhenPrevFollowsNextAtOnce) {
    Open(0);
    // No time passes between the taps, so the second one meets a scroll that has hardly begun. It
    // must end on the first card and not before it.
    Tap("NextLevel");
    Tap("PrevLevel");
    RunFor(1);
    EXPECT_EQ(Position(), 0);
    EXPECT_FALSE(IsShown("PrevLevel"));
    EXPECT_TRUE(IsShown("Controls/Go"));
}

TEST_F(Map, SnapsToTheNearestCardAfterADrag) {
    Open(2);
    // The border between cards 0 and 1 is half a step, 0.125. Exactly there the lower card wins,
    // and 0.13 already belongs to card 1.
    for (auto [position, level] : {std::pair{-0.1F, 0}, {0.125F, 0}, {0.13F, 1}, {1.0F, 4}, {1.01F, 2}})
        EXPECT_EQ(UIMap::GetNearestLevelIndex(position, 5), level) << position;

    // The finger takes over from a scroll that is under way.
    Tap("NextLevel");
    // Moving the finger to the right goes back through the cards. It is held for a second, long
    // enough for the earlier scroll to fight back if it were still active.
    Down({200, 1100});
    MoveTo({900, 1100});
    RunFor(1);
    Up({900, 1100});
    RunFor(1);
    EXPECT_FLOAT_EQ(Position(), 0.25F);
    EXPECT_EQ(GameInstance::SelectedLevelIndex(), 1);
}

TEST_F(Map, ShowsEachLevelsBestCompletionAndBadges) {
    Open(0);
    // The results are given while the panel is closed, so the cards must read them when it opens
    // again.
    Panel().Toggle(false);
    for (const char* item : {"LEVEL:PROGRESS_0:100", "LEVEL:PROGRESS_1:40", "LEVEL_BADGES_1:LEVEL_COMPLETE:1"})
        Give(item);
    Open(1);
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 5U);
    for (int i = 0; i < 3; ++i) {
        // Level 0 at 100 is marked as cleared and shows no percentage, level 1 at 40 shows its
        // best, and level 2 without progress shows neither.
        EXPECT_EQ(Part<Image>(*cards[i], "Cleared").IsActiveAndEnabled(), i == 0);
        EXPECT_EQ(Part<Label>(*cards[i], "Best").IsActiveAndEnabled(), i == 1);
    }
    EXPECT_EQ(Part<Label>(*cards[1], "Best").Text(), "40%");
    EXPECT_FLOAT_EQ(Part<Image>(*cards[1], "PictureFill").FillAmount(), 0.4F);

    const auto badges = cards[1]->GetObject().GetComponentsInChildren<UIBadge>();
    ASSERT_EQ(badges.size(), 2U);
    // Tapping a badge chooses whose state the card shows: the first has been earned, the second
    // still shows its progress.
    TapOn(*badges[0]);
    EXPECT_TRUE(Part<Image>(*cards[1], "Earned").IsActiveAndEnabled());
    TapOn(*badges[1]);
    EXPECT_EQ(Part<Label>(*cards[1], "BadgeProgress/Label").Text(), "20");
}

TEST_F(Map, DepartsOnceAfterItsInterstitial) {
    m_ads->SetInterstitialsEnabled(true);
    m_ads->watched.reset();
    Open(1);
    Tap("Controls/Go");
    // The second tap comes while the advertisement is running. It must not ask for another, and
    // the departure has to wait for the end of the first.
    Tap("Controls/Go");
    EXPECT_THAT(m_ads->placements, ElementsAre("i_lobby_goaction"));
    EXPECT_FALSE(LobbyGameMode::Current()->IsDeparting());

    m_ads->watched = true;
    Frames(3);
    EXPECT_TRUE(LobbyGameMode::Current()->IsDeparting());
    EXPECT_FALSE(Panel().GetObject().IsActive());
}

} // namespace
} // namespace Tests
