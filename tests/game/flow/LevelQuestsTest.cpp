/*
 * Plays the quests of a level from the placing of a zone to the reward and the next quest. A quest
 * is an item in the mode's store; its zone appears at a point of the room, fills while the leader
 * stands in it and then gives way to the next one. The helpers follow that path: StartChainAt
 * picks the first quest, Zone waits for a zone, Enter moves the leader there and Complete stays
 * until the zone is gone. References to a zone or its label must not be used after that.
 */
#include "framework/locale/Locale.h"
#include "game/flow/pickups/PickupsController.h"
#include "game/flow/quests/ActionGameQuestPoint.h"
#include "game/flow/quests/ActionGameQuests.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Label.h"
#include "tests/game/support/GameTest.h"
#include "tests/support/Near.h"
#include "tools/drive/Sight.h"

namespace Tests {
namespace {

using namespace Qelvar;

class LevelQuestsTest : public GameTest {
protected:
    LevelQuestsTest() {
        // A zone that needs a stay of 2 seconds and shows its progress, so the tests below can
        // reckon with 50% after one second.
        WriteContent("templates/quests/BOMB_POINT.json", R"({ "extends": "quests/zone", "components": {
            "OnSubjectEnterTriggerWithTimer": { "m_cooldown": 2 },
            "ActionGameQuestPoint": { "m_progressText": "Bar/Label", "m_addItem": "QUEST_COMPLETE:BOMB:1" } } })");
    }

    void StartChainAt(std::string_view a_quest, int a_allies = 0) {
        // The 600 seconds keep the timer from ending the level or bringing a boss while quests are
        // played.
        UseLevel(fmt::format(R"("duration": 600, "items": ["ROOM:R_FIELD:1", "QUEST:{}:1"])", a_quest));
        AddAllies(a_allies);
        StartLevel();
    }

    /// Waits for it to be placed.
    Object& Zone(std::string_view a_point) {
        Until([=] { return Quests().GetQuestPoint(a_point); }, 3);
        return Quests().GetQuestPoint(a_point)->GetObject();
    }

    void Enter(std::string_view a_point) { MoveUnit(Leader(), Vec2(Zone(a_point).GetTransform().Position())); }

    void Complete(std::string_view a_point) {
        Enter(a_point);
        // The point gives up its zone once the quest is done, so this must not be used where the
        // same point is filled again at once.
        Until([=] { return !Quests().GetQuestPoint(a_point); });
    }

    bool ToastSays(std::string_view a_sid) {
        // Gives the message half a second to appear before the screen is read.
        RunFor(0.5F);
        return Drive::Sight::Dump().find(Locale::GetText(a_sid)) != std::string::npos;
    }

    // Null while there is no captive, which lets it serve both as a condition to wait for and as a
    // check that the captive has gone.
    static Subject* Captive() {
        return Mode().GetObject().FindChild("SUBJECT_RESCUE") ? &Get<Subject>("SUBJECT_RESCUE") : nullptr;
    }
    static ActionGameQuests& Quests() { return *Level().GetComponent<ActionGameQuests>(); }
};

TEST_F(LevelQuestsTest, OnlyTheLeadersUnbrokenStayFillsAZone) {
    StartChainAt("BOMB", 1);
    const Label& progress = *Zone("BOMB_POINT").FindChild("Bar")->GetComponentInChildren<Label>();
    for (int i = 0; i < 10; ++i) {
        // Repeated on each frame, because an ally follows the leader and would walk out of the
        // zone.
        MoveUnit(*TheSquad().GetSubject(1), {-12, 0});
        Frames();
    }
    EXPECT_EQ(progress.Text(), "0%");

    Enter("BOMB_POINT");
    Until([&] { return progress.Text() == "50%"; }, 1.1F);
    ActionGameMode::SetState(ActionGameMode::EActionState::PAUSED);
    RunFor(2);
    // Two paused seconds would fill the zone if its timer went on. One percent is allowed for the
    // frame in which the pause begins.
    EXPECT_THAT(progress.Text(), testing::AnyOf("50%", "51%"));
    ActionGameMode::SetState(ActionGameMode::EActionState::RUNNING);
    MoveUnit(Leader(), {0, 0});
    Frames(2);
    // Leaving loses the progress, so a stay cannot be made up of several short ones.
    EXPECT_EQ(progress.Text(), "0%");

    // Switching the zone off and on must not spoil it: a new stay still takes the full 2 seconds,
    // unfinished at 1.9 and finished at 2.1.
    Zone("BOMB_POINT").SetActive(false);
    Zone("BOMB_POINT").SetActive(true);
    Enter("BOMB_POINT");
    RunFor(1.9F);
    EXPECT_EQ(InMode("QUEST_COMPLETE", "BOMB"), 0);
    RunFor(0.2F);
    EXPECT_EQ(InMode("QUEST_COMPLETE", "BOMB"), 1);
}

TEST_F(LevelQuestsTest, AFinishedQuestIsUsedUpPaysARingOfOrbsAndStartsTheNext) {
    StartChainAt("BOMB");
    // A tiny pickup radius keeps the leader from collecting the orbs before they are counted.
    Leader().Attributes()->ApplyAttributeModifier({EAttributes::PICKUP_RADIUS, EModifierType::SET, 0.1F});
    const Ref<Object> zone = &Zone("BOMB_POINT");
    const Listener completed(Quests().e_onQuestComplete, [](const QuestPtr& a_quest, Vec3 a_position) {
        EXPECT_EQ(a_quest->Id(), "QUEST_BOMB");
        EXPECT_THAT(a_position, Near({-12, 0, 0}));
    });
    Complete("BOMB_POINT");
    EXPECT_TRUE(ToastSays("SID_QUEST_BOMB_COMPLETE"));
    EXPECT_EQ(completed.Count(), 1);
    // The planted charge goes off where the zone stood.
    const auto charge = std::ranges::find(Scenes::Roots(), "VFX_QUEST_BOMB", &Object::Name);
    ASSERT_NE(charge, Scenes::Roots().end());
    EXPECT_THAT((*charge)->GetTransform().Position(), Near({-12, 0, 0}));
    EXPECT_FALSE(zone);
    // The finished quest stays in the store with amount 0, and the next one has been added.
    EXPECT_THAT(Mode().Store->Items("QUEST"), ElementsAre(Item("QUEST", "BOMB", 0), Item("QUEST", "COLLECT", 1)));

    const std::vector<PickupItem*> orbs = Live(TheRoom().PController().GetItemsByType(PickupItem::EType::XP));
    EXPECT_EQ(orbs.size(), 25);
    for (const PickupItem* orb : orbs) {
        const float distance = glm::length(Vec2(orb->GetTransform().Position() - Leader().GetTransform().Position()));
        // Each orb has to lie on a circle of radius 2, 3 or 4 around the leader. A distance of
        // 3.004 passes, while 1.6 is held against 2 and 5 against 4, and both fail.
        EXPECT_NEAR(distance, std::clamp(std::round(distance), 2.0F, 4.0F), 0.01);
    }
    EXPECT_THAT(Zone("COLLECT_POINT").GetTransform().Position(), Near({12, 0, 0}));
}

TEST_F(LevelQuestsTest, TheCaptiveKeepsItsBodyAndFollowsTheLeaderUntilItEscapes) {
    StartChainAt("RESCUE");
    // Read before the quest is completed, since the zone that shows the body is gone afterwards.
    const std::string body(Zone("RESCUE_POINT").GetComponent<ActionGameQuestPoint_Rescue>()->CurrentBody());
    Complete("RESCUE_POINT");
    Until(Captive, 0.1F);
    EXPECT_TRUE(Captive()->EquipmentStore()->Has("EQUIP_BODY", body, 1));
    EXPECT_THAT(Captive()->GetTransform().Position(), Near({-11, 13, 0}, 0.2F));

    MoveUnit(Leader(), {-12, 5});
    RunFor(3);
    // The leader has gone to (-12, 5), and the captive has come down from about (-11, 13) to stay
    // beside it.
    EXPECT_THAT(Captive()->GetTransform().Position(), Near({-11, 6, 0}, 1));

    Complete("RESCUE_ESCAPE_POINT");
    EXPECT_TRUE(ToastSays("SID_QUEST_RESCUE_COMPLETE"));
    EXPECT_EQ(Captive(), nullptr);
}

TEST_F(LevelQuestsTest, AQuestThatComesRoundAgainMustBePlayedAgain) {
    m_fps = 20;
    StartChainAt("BOMB");
    for (const char* point : {"BOMB_POINT", "COLLECT_POINT", "RESCUE_POINT", "RESCUE_ESCAPE_POINT"}) Complete(point);
    const Ref<Object> again = &Zone("BOMB_POINT");
    // The first round has already left a QUEST_COMPLETE:BOMB in the store. Three seconds with the
    // zone still there show that this old entry does not finish the new quest.
    RunFor(3);
    EXPECT_TRUE(again);
    Complete("BOMB_POINT");
    EXPECT_EQ(InMode("QUEST_COMPLETE", "BOMB"), 2);
}

TEST_F(LevelQuestsTest, NoZoneIsPlacedForAPointThatIsMissingOrTaken) {
    WriteContent("templates/vfx/VFX_QUEST_BUBBLE_MOON.json", "{}");
    WriteContent("config/quests.json", R"({ "quests": [
        { "id": "QUEST_BOMB", "payload": "BOMB_POINT", "requirements": ["QUEST_COMPLETE:BOMB:1"] },
        { "id": "QUEST_TWIN", "payload": "BOMB_POINT", "requirements": ["STATS:NEVER:1"] },
        { "id": "QUEST_MOON", "payload": "MOON", "requirements": ["STATS:NEVER:1"] }] })");
    StartChainAt("BOMB");
    const Object* first = &Zone("BOMB_POINT");
    // MOON names a point that the room lacks, and TWIN the point that BOMB already uses. Each is
    // reported once, and the first zone stays the only one.
    Mode().Store->Add({{"QUEST", "MOON", 1}, {"QUEST", "TWIN", 1}, {"STATS", "OTHER", 1}});
    RunFor(2);
    EXPECT_THAT(Errors(), ElementsAre("Unable to find quest spawn point: MOON", HasSubstr("BOMB_POINT has a zone")));
    EXPECT_THAT(Scenes::FindAll<ActionGameQuestPoint>(), ElementsAre(first->GetComponent<ActionGameQuestPoint>()));
}

} // namespace
} // namespace Tests
