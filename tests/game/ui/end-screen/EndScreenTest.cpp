/*
 * Opens the end screen over a started level with a made-up result, and checks its counters,
 * rewards, badges and way out. Open shows the result and then ends the level, so game time stands
 * still and everything that moves on the screen has to move regardless. The checks at chosen
 * moments catch an animation under way, and then its end.
 */
#include "game/flow/level/ActionGameMode.h"
#include "game/ui/badges/UIBadge.h"
#include "game/ui/end-screen/UIActionGameComplete.h"
#include "game/ui/end-screen/UIActionGameRewardItem.h"
#include "platform/ui/Slider.h"
#include "tests/game/support/ProgressTest.h"

namespace Tests {
namespace {

using namespace Qelvar;

class EndScreen : public ProgressTest {
protected:
    // The level must run before a test body does: the screen belongs to its scene, and m_ads is
    // null until the launch.
    EndScreen() { StartLevel(); }

    static void Open(const ActionLevelResult& a_result) {
        Get<UIActionGameComplete>("EndScreen").Toggle(true, a_result, {});
        ActionGameMode::SetState(ActionGameMode::EActionState::GAME_OVER);
    }

    template <class T>
    static std::vector<T*> Shown() {
        return Named("EndScreen").GetComponentsInChildren<T>();
    }
};

TEST_F(EndScreen, FillsAndCountsUpWhileTimeStands) {
    Open({.result = ActionLevelResult::EResult::LOSE,
          .completionPercent = 0.5F,
          .completionReward = Item("CURRENCY", "SOFT", 1010),
          .elapsedTime = 125,
          .frags = 42});
    // Early enough to catch the count on its way: past 0 but far from 1010, with the bar under a
    // tenth.
    RunFor(0.06F);
    EXPECT_EQ(TextOf("Pay/Amount"), "<sprite name=CURRENCY_SOFT> 25");
    EXPECT_LT(Get<Slider>("CompletionBar").Value(), 0.1F);

    RunFor(2.3F);
    EXPECT_EQ(TextOf("Pay/Amount"), "<sprite name=CURRENCY_SOFT> 1010");
    EXPECT_FLOAT_EQ(Get<Slider>("CompletionBar").Value(), 0.5F);
    EXPECT_EQ(TextOf("CompletionBar/Label"), "50%");
    EXPECT_EQ(TextOf("Frags/Value"), "42");
    // 125 seconds are 2 * 60 + 5.
    EXPECT_EQ(TextOf("Time/Value"), "2m 5s");
    EXPECT_TRUE(IsShown("Crest/Lost"));
    EXPECT_FALSE(IsShown("Crest/Won"));
}

TEST_F(EndScreen, PunchesInEachRewardInTheColourOfItsState) {
    // The last two are the same item and differ only in their last number, 1 and 9. The 9 leaves
    // the frame fully transparent.
    Open({.reward = {{"EQUIP_GUN_MELEE", "GM_BAT", 1, 2}, {"SQUAD", "SLOT", 1, 1}, {"SQUAD", "SLOT", 1, 9}}});
    RunFor(0.35F);
    const auto rewards = Shown<UIActionGameRewardItem>();
    ASSERT_EQ(rewards.size(), 3U);
    // The rewards come one after another: at 0.35 seconds the second is still swollen, while the
    // third rests at its normal size.
    EXPECT_GT(rewards[1]->GetTransform().LocalScale().x, 1.1F);
    EXPECT_EQ(rewards[2]->GetTransform().LocalScale().x, 1);

    const auto colour = [&](int a_index) { return Part<Image>(*rewards[a_index], "Frame").GetColor(); };
    EXPECT_NE(colour(0), colour(1));
    EXPECT_EQ(colour(2), (Color{0, 0, 0, 0}));
    EXPECT_NE(Part<Image>(*rewards[0], "Icon").GetSprite(), Part<Image>(*rewards[1], "Icon").GetSprite());
}

TEST_F(EndScreen, ExplainsTheBadgeTappedLastForTwoSeconds) {
    Open({.badges = {{"BADGE", "KILLS_TOTAL", 1, 0}, {"BADGE", "DODGES", 1, 1}, {"BADGE", "KILLS_MELEE", 1, 2}},
          .badgesProgress = {{"BADGE", "KILLS_TOTAL", 12, 20}, {"BADGE", "DODGES", 6, 5}}});
    RunFor(1);
    const auto badges = Shown<UIBadge>();
    ASSERT_EQ(badges.size(), 3U);
    for (int i = 0; i < 3; ++i) {
        // The last number of each badge decides: 0 is grey, 2 carries the "New" mark, and 1 has
        // neither.
        EXPECT_EQ(Part<Image>(*badges[i], "Icon").IsGrey(), i == 0);
        EXPECT_EQ(Part<Image>(*badges[i], "New").IsActiveAndEnabled(), i == 2);
    }

    TapOn(*badges[0]);
    EXPECT_EQ(TextOf("BadgeInfo/Tip/Bubble/Description"), Locale::GetText("SID_BADGE_DESC_KILLS_TOTAL"));
    EXPECT_EQ(TextOf("BadgeProgress/Label"), "12 / 20");
    EXPECT_FALSE(IsShown("Earned"));
    // Shorter than the two seconds of a tip, so the next tap comes while the first tip is still
    // up.
    RunFor(1.5F);

    TapOn(*badges[2]);
    // Three seconds after the first tap but only 1.5 after the second: the tip is still there only
    // because the second tap started the time afresh.
    RunFor(1.5F);
    EXPECT_TRUE(IsShown("Earned"));
    EXPECT_FALSE(IsShown("BadgeProgress"));
    // The tail stays under the tapped badge while the bubble keeps within the width of the screen.
    EXPECT_NEAR(RectOf("BadgeInfo/Tip/Tail").Center().x, Widget::Of(badges[2]->GetObject()).ScreenRect().Center().x, 1);
    EXPECT_LE(RectOf("BadgeInfo/Tip/Bubble").max.x, 1080);
    // Now 2.5 seconds after the last tap, so the tip has gone.
    RunFor(1);
    EXPECT_FALSE(IsShown("BadgeInfo/Tip"));
}

TEST_F(EndScreen, LeavesOnlyOnceItsInterstitialHasClosed) {
    m_ads->SetInterstitialsEnabled(true);
    // With no value in watched the fake leaves the interstitial open, and the scene must not
    // change yet.
    m_ads->watched.reset();
    Open({});
    RunFor(1);
    Tap("EndScreen/Next");
    RunFor(2);
    EXPECT_THAT(m_ads->placements, ElementsAre("i_action_gameover"));
    EXPECT_EQ(Scenes::ActiveName(), "ACTION");

    // Any answer closes it. Even false, not watched to the end, lets the player leave.
    m_ads->watched = false;
    RunFor(2);
    EXPECT_EQ(Scenes::ActiveName(), "LOBBY");
}

} // namespace
} // namespace Tests
