/*
 * Runs the quest card, the quest list and the quest button against a quest controller in the
 * lobby, with two small quests of its own. A test gives items through Gain, which adds them to the
 * store and lets the controller catch up, and then reads the widgets' texts and row order. Start
 * may come before or after the first items, so the widgets must show both what is already there
 * and what arrives later. The last test calls the progress helper directly on a quest built by
 * hand.
 */
#include "game/flow/modes/GameMode.h"
#include "game/ui/quests/QuestDisplay.h"
#include "game/ui/quests/UIQuestCurrent.h"
#include "game/ui/quests/UIQuestEntry.h"
#include "game/ui/quests/UIQuestsButton.h"
#include "game/ui/quests/UIQuestsPanel.h"
#include "tests/game/support/ProgressTest.h"

namespace Tests {
namespace {

using namespace Qelvar;

class QuestWidgets : public ProgressTest {
protected:
    QuestWidgets() {
        // Each quest needs 10 of its own item, so progress on one leaves the other alone; just
        // QUEST_LOW names a reward.
        WriteContent("config/quests.json", R"({ "quests": [
            { "id": "QUEST_LOW", "priority": 0, "icon": "bomb", "requirements": ["TEST:LOW:10"], "claimReward": ["TEST:PRIZE:5"] },
            { "id": "QUEST_HIGH", "priority": 100, "icon": "rescue", "requirements": ["TEST:HIGH:10"] }] })");
        // A level would claim its quests by itself.
        StandInLobby();
        SpawnCanvas(R"(
            "QuestList": { "extends": "quest-list/list", "components": { "Widget": { "m_region": [0, 0, 1, 0.4] } } },
            "QuestCard": { "extends": "quest-list/card" },
            "QuestButton": { "extends": "quest-list/button", "components": { "Widget": { "m_anchor": "TOP" } } })",
                    850);
    }

    void Start() {
        Get<UIQuestCurrent>("QuestCard").BeginPlay(*GameMode::I().QController);
        Get<UIQuestsPanel>("QuestList").BeginPlay();
        Get<UIQuestsButton>("QuestButton").BeginPlay();
    }

    /// And waits for the controller's tick.
    void Gain(std::string_view a_item) {
        GameMode::I().Store->Add(*Item::Parse(a_item));
        RunFor(1.1F);
    }

    static std::vector<std::string> Rows() {
        std::vector<std::string> ids;
        // The order of the ids is the order in which the scene search finds the rows.
        for (const UIQuestEntry* row : Scenes::FindAll<UIQuestEntry>()) ids.push_back(row->QuestId());
        return ids;
    }
};

TEST_F(QuestWidgets, ListQuestsByPriorityWithTheCompleteOnesFirst) {
    Gain("QUEST:LOW:1");
    Gain("TEST:LOW:3");
    Start();
    EXPECT_EQ(TextOf("QuestCard/Details/Progress/Label"), "3 / 10");
    EXPECT_EQ(TextOf("row/Details/Progress/Label"), "3 / 10");

    Gain("QUEST:HIGH:1");
    EXPECT_THAT(Rows(), ElementsAre("QUEST_HIGH", "QUEST_LOW"));
    EXPECT_EQ(TextOf("QuestCard/Details/Description"), "SID_QUEST_HIGH_DESC");
    EXPECT_FALSE(IsShown("Waiting"));

    // 3 + 7 reaches the 10, and a complete quest goes ahead of one with higher priority.
    Gain("TEST:LOW:7");
    EXPECT_THAT(Rows(), ElementsAre("QUEST_LOW", "QUEST_HIGH"));
    EXPECT_EQ(TextOf("row/Go/Label"), Locale::GetText("SID_CLAIM"));
    EXPECT_EQ(TextOf("Waiting"), "1");
    Tap("row/Go");
    Tap("QuestButton");
    EXPECT_THAT(Rows(), ElementsAre("QUEST_HIGH"));
    EXPECT_THAT(Errors(), ElementsAre("Unimplemented"));
}

TEST_F(QuestWidgets, ClaimACompleteQuestOnceAndThenPutItAway) {
    Start();
    EXPECT_FALSE(IsShown("QuestCard"));
    Gain("QUEST:LOW:1");
    // Tapping an incomplete quest claims nothing and reports no error.
    Tap("QuestCard");
    Gain("TEST:LOW:10");
    EXPECT_TRUE(IsShown("QuestCard/Details/Done"));
    EXPECT_TRUE(Get<TweenAnimation>("QuestCard").IsPlaying());
    EXPECT_THAT(Errors(), IsEmpty());

    // Raised directly so that the second click also arrives; a prize of 10 would mean two claims.
    for (int i = 0; i < 2; ++i) Get<Button>("QuestCard").e_onClick.Raise();
    EXPECT_THAT(Errors(), ElementsAre("TODO: Implement"));
    EXPECT_EQ(GameMode::I().Store->Get("TEST", "PRIZE", false)->amount, 5);
    RunFor(1.1F);
    EXPECT_FALSE(IsShown("QuestCard"));
    EXPECT_FALSE(IsShown("Waiting"));
    EXPECT_THAT(Rows(), IsEmpty());
}

TEST_F(QuestWidgets, ShowATargetOfZeroAsEmptyAndSeveralTargetsAsHalf) {
    const auto quest = std::make_shared<Quest>();
    // 0 of 0 must come out as an empty bar, not as a division by zero.
    quest->state.progress = {{"TEST", "LOW", 0, 0}};
    EXPECT_EQ(QuestStatics::GetQuestProgressForUI(quest), std::pair(0.0F, 0));

    // Neither entry's own share, 0 or 0.25, shows in the answer for two entries.
    quest->state.progress.emplace_back("TEST", "HIGH", 1, 4);
    EXPECT_EQ(QuestStatics::GetQuestProgressForUI(quest), std::pair(0.5F, 10));
    EXPECT_THAT(Errors(), ElementsAre("Sorry, works only for quests with one progress item!"));
}

} // namespace
} // namespace Tests
