/*
 * Drives the quest controller through the item store it listens to. Begin puts QUEST items into
 * the store and starts the controller, after which adding or removing items moves the progress at
 * once, while new quests and completions are reported from a later tick. The store plays a double
 * part, since it is both the source of progress and the place where the completion rewards arrive.
 * Claimed rewards are returned to the caller, who has to add them.
 */
#include "framework/quests/QuestsController.h"

#include "framework/persistence/Persistence.h"
#include "tests/support/FrameworkTest.h"

namespace Tests {
namespace {

using namespace Corvel;

class Quests : public FrameworkTest {
protected:
    // The QUEST items go in before BeginPlay, so these quests are running from the start and raise
    // no e_onQuestAdd.
    void Begin(const std::vector<std::string>& a_ids, const QuestsSaveData* a_saveData = nullptr) {
        for (const std::string& id : a_ids) m_store->Add({"QUEST", id, 1});
        m_controller.BeginPlay(m_config, {m_store}, m_store, a_saveData);
    }

    // Looks at the first requirement alone, and the quest must be running, as the result of Get is
    // used unchecked.
    int Progress(std::string_view a_id) const { return m_controller.Get(a_id)->state.progress[0].amount; }

    // A requirement names type, id and target. With a fourth part, as in A:B:5:8, the target is
    // drawn from a range. HUNT and CULL share a requirement so that one item can finish both.
    Asset<QuestsConfig> m_config = LoadConfig<QuestsConfig>(R"({"quests": [
        {"id": "QUEST_HUNT", "priority": 3, "requirements": ["STATS:FRAG:10"],
         "completeReward": ["DONE:HUNT:1"], "claimReward": ["CURRENCY:GEM:5"]},
        {"id": "QUEST_CULL", "priority": 5, "requirements": ["STATS:FRAG:10"],
         "completeReward": ["DONE:CULL:1"], "claimReward": ["CURRENCY:GEM:7", "QUEST:SPEND:1"]},
        {"id": "QUEST_SPEND", "priority": 5, "aim": "DELTA_MINUS", "requirements": ["CURRENCY:SOFT:50"]},
        {"id": "QUEST_SAVE", "priority": -1, "aim": "ITEM_AMOUNT", "requirements": ["CURRENCY:SOFT:100"]},
        {"id": "QUEST_LUCKY", "requirements": ["A:B:5:8"]}]})");
    ItemStorePtr m_store = std::make_shared<ItemStore>();
    QuestsController& m_controller = Make<QuestsController>();
    // The listeners bind to events of m_controller, so they must be declared after it: members are
    // initialised in the order of declaration.
    Listener<const QuestPtr&> m_added{m_controller.e_onQuestAdd};
    Listener<const QuestPtr&> m_completed{m_controller.e_onQuestComplete};
    Listener<const QuestPtr&> m_removed{m_controller.e_onQuestRemove};
};

TEST_F(Quests, CountOnlyTheirDirectionAndAreReportedAtTheNextTick) {
    Begin({"HUNT", "SPEND"});
    const Listener progress(m_controller.e_onQuestProgress);
    // HUNT goes 3, 7, skips the -2, then reaches 12. That meets the target of 10, so the last 1 no
    // longer counts.
    for (const int delta : {3, 4, -2, 5, 1}) m_store->Add({"STATS", "FRAG", delta});
    m_store->Add({"CURRENCY", "SOFT", 90});
    m_store->Remove("CURRENCY", "SOFT", 20, false);
    EXPECT_EQ(Progress("QUEST_HUNT"), 12);
    EXPECT_EQ(Progress("QUEST_SPEND"), 20);
    // Three steps of HUNT and one of SPEND, which ignores the 90 gained and counts the 20 removed.
    EXPECT_EQ(progress.Count(), 4);
    EXPECT_EQ(m_completed.Count(), 0);

    // Long enough for several ticks, yet the completion is reported once and its reward DONE is
    // paid once.
    RunFor(3);
    EXPECT_EQ(m_completed.Count(), 1);
    EXPECT_EQ(m_added.Count(), 0);
    EXPECT_EQ(m_store->ItemsAmount("DONE"), 1);
    EXPECT_EQ(m_controller.GetCompletedQuestsAmount(), 1);
}

TEST_F(Quests, AQuestItemStartsOneAtTheTickFromTheAmountsHeld) {
    Begin({});
    // HUNT comes with amount 0 and starts nothing. The unknown ODD is reported at once, whereas
    // SAVE has to wait for the next frame.
    m_store->Add(
        {Item("CURRENCY", "SOFT", 150), Item("QUEST", "SAVE", 1), Item("QUEST", "HUNT", 0), Item("QUEST", "ODD", 1)});
    EXPECT_THAT(Errors(), ElementsAre("Unable to find the quest: QUEST_ODD"));
    EXPECT_THAT(m_controller.AllQuests(), IsEmpty());

    Frames();
    EXPECT_EQ(m_added.Count(), 1);
    // ITEM_AMOUNT takes what the store holds, so the 150 added along with the quest already count
    // against the target of 100.
    EXPECT_EQ(Progress("QUEST_SAVE"), 150);
    EXPECT_EQ(m_controller.Get("QUEST_SAVE")->IdWithoutPrefix(), "SAVE");
    EXPECT_EQ(m_completed.Count(), 0);
    // The quest is past its target from its first frame, but the completion is announced at a
    // later tick, within 1.1 seconds.
    RunFor(1.1F);
    EXPECT_EQ(m_completed.Count(), 1);
}

TEST_F(Quests, AreClaimedOnceAndWithoutWaitingForTheTick) {
    Begin({"HUNT"});
    EXPECT_EQ(m_controller.ClaimReward("QUEST_HUNT"), std::nullopt);
    m_store->Add({"STATS", "FRAG", 10});
    // No time has passed since the target was met, so the claim itself must settle the completion.
    // It also removes the quest, which is why the second claim gives nullopt.
    EXPECT_EQ(m_controller.ClaimReward("QUEST_HUNT"), std::vector{Item("CURRENCY", "GEM", 5)});
    EXPECT_EQ(m_controller.ClaimReward("QUEST_HUNT"), std::nullopt);
    EXPECT_EQ(m_removed.Count(), 1);
}

TEST_F(Quests, TwoThatCompleteTogetherAreEachRewardedOnceWhenAListenerClaims) {
    Begin({"HUNT", "CULL"});
    // Claiming inside the completion event removes a quest while the controller is still
    // reporting, and CULL's reward even starts SPEND. The controller must stand such changes
    // during its own event.
    const Listener claimer(m_controller.e_onQuestComplete, [&](const QuestPtr& a_quest) {
        m_store->Add(m_controller.ClaimReward(a_quest->Id()).value_or(std::vector<Item>()));
    });
    m_store->Add({"STATS", "FRAG", 10});
    RunFor(3);

    // The amount for a type covers all its ids: 5 from HUNT and 7 from CULL make 12, and DONE
    // counts HUNT and CULL as 2.
    EXPECT_EQ(m_store->ItemsAmount("CURRENCY"), 12);
    EXPECT_EQ(m_store->ItemsAmount("DONE"), 2);
    EXPECT_EQ(std::tuple(m_completed.Count(), m_removed.Count(), m_added.Count()), std::tuple(2, 2, 1));
}

TEST_F(Quests, TheMostRelevantIsPinnedThenCompletedThenOfTheHighestPriority) {
    Begin({"SAVE", "HUNT", "CULL", "SPEND"});
    const auto best = [&](bool a_completed, std::string_view a_exclude) {
        const QuestPtr quest = m_controller.GetMostRelevantQuest(a_completed, a_exclude);
        return quest ? quest->IdWithoutPrefix() : "";
    };
    // CULL and SPEND both have priority 5, and the tie goes to CULL, which comes first.
    EXPECT_EQ(best(false, ""), "CULL");
    EXPECT_EQ(best(false, "QUEST_CULL"), "SPEND");

    m_controller.SetPriorityQuest("QUEST_HUNT");
    m_store->Add({"STATS", "FRAG", 10});
    // The pinned quest wins although it is excluded by id and has already met its target.
    EXPECT_EQ(best(false, "QUEST_HUNT"), "HUNT");

    m_controller.ClaimReward("QUEST_HUNT");
    EXPECT_EQ(best(true, ""), "CULL");
    // HUNT is claimed, CULL has met its target and SPEND is excluded. That leaves SAVE, whose
    // negative priority keeps it from being chosen.
    EXPECT_EQ(best(false, "QUEST_SPEND"), "");
}

TEST_F(Quests, ATargetIsDrawnBelowItsUpperBound) {
    std::set<int> targets;
    // Every new QuestState draws its own target. With even odds, 60 draws miss one of the three
    // values less than once in a billion runs.
    for (int i = 0; i < 60; ++i)
        targets.insert(QuestState(*m_config->GetQuestData("QUEST_LUCKY", false)).progress[0].max);
    EXPECT_THAT(targets, ElementsAre(5, 6, 7));
}

TEST_F(Quests, ResumeFromTheirSavedStatesAndHearNothingAfterTheEnd) {
    Begin({"HUNT"});
    m_store->Add({"STATS", "FRAG", 4});
    // The 4 added after EndPlay must not count, yet Save still has to write the state reached
    // before it.
    m_controller.EndPlay();
    m_store->Add({"STATS", "FRAG", 4});
    m_controller.Save();

    const auto saved = Persistence::GetEncrypted<QuestsSaveData>("QUESTS");
    EXPECT_EQ(ToJson(saved),
              R"({"states":[{"id":"QUEST_HUNT","progress":[{"type":"STATS","id":"FRAG","amount":4,"max":10,)"
              R"("TypeIDPair":"STATS_FRAG"}],"completeRewardClaimed":false,"claimRewardClaimed":false}]})");
    Begin({}, &saved);
    // The store now holds 8 FRAG, so 4 can come neither from a fresh start at 0 nor from the
    // amount held.
    EXPECT_EQ(Progress("QUEST_HUNT"), 4);
}

} // namespace
} // namespace Tests
