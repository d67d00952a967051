/*
 * Tests who populates a room, in two parts. The first spawns and removes single units through the
 * room's controller and checks how they are counted and what they leave behind. The second works
 * with the controller that keeps a horde around the squad: `CallFor` sets the squad's might, from
 * which the controller derives its number of enemies and the difficulty. Enemies and pickups come
 * over the following frames, so time must run before they are counted.
 */
#include "framework/core/TeamTag.h"
#include "game/combat/population/SubjectsController_EnemiesAroundTheSquad.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/config/SubjectsConfig.h"
#include "game/flow/pickups/PickupsController.h"
#include "tests/game/combat/CombatTest.h"

namespace Tests {
namespace {

using Spawner = SubjectsController_EnemiesAroundTheSquad;
using enum Spawner::EDifficulty;

class RoomUnitsTest : public CombatTest {
protected:
    RoomUnitsTest() { StartPeacefully(); }

    static SubjectsController& Units() { return TheRoom().SController(); }
};

TEST_F(RoomUnitsTest, CountsSpawnsOnTheirWayButNotThoseOfUnknownIds) {
    // They start below the ground at -3 and are counted from the moment of the call, but cannot be
    // found by id until they have arrived at height 0.
    for (const char* id : {"ENEMY_DUMMY", "ENEMY_DUMMY", "NOBODY"}) Units().SpawnSubject(id, {At(5, 0), -3});
    EXPECT_EQ(Units().GetSubjectsAmount("ENEMY_DUMMY"), 2);
    EXPECT_EQ(Units().GetSubjectById("ENEMY_DUMMY"), nullptr);
    Frames(2);
    EXPECT_EQ(Units().GetSubjectsAmount(""), 2);
    EXPECT_EQ(Units().GetSubjectById("ENEMY_DUMMY")->GetTransform().Position().z, 0);
    const Subject& biter = SpawnUnit("ENEMY_BITER", At(-5, 0));
    // From -1 the biter at -5 is 4 away and the dummies at 5 are 6 away.
    EXPECT_EQ(Units().GetNearestSubject({At(-1, 0), 0}), &biter);
    Errors();
}

TEST_F(RoomUnitsTest, AKillLeavesRemainsHostileToAllButTheEndOfTheRoomLeavesNone) {
    WriteContent("templates/puddle.json", R"({ "components": { "TeamTag": { "teamId": 2 } } })");
    const SubjectDataPtr record = QelvarConfigs::I()->subjects->Get("ENEMY_DUMMY", false);
    record->payload += ";SPAWN_ON_DESTROY#puddle";
    // The table is made from the payload text, so it has to be built again after the text has
    // changed, and before the dummies spawn.
    record->InitPayloadTable();
    const Ref survivor = &Dummy(-5, 0);
    Kill(Dummy(5, 0));
    // Attached after the kill, so it hears only of the survivor that the end of the room removes.
    const Listener ends(Units().e_onSubjectEndPlay,
                        [](Subject&, Subject::EDestroyReason a_reason) { EXPECT_EQ(static_cast<int>(a_reason), 0); });
    Units().EndPlay();
    Frames(2);

    EXPECT_EQ(ends.Count(), 1);
    EXPECT_FALSE(survivor);
    // The one puddle lies where the dummy was killed, so the survivor left none.
    ASSERT_THAT(All("puddle"), SizeIs(1));
    EXPECT_THAT(All("puddle")[0]->GetTransform().Position(), Near({At(5, 0), 0}));
    // The -1 replaces the 2 from the template.
    EXPECT_EQ(All("puddle")[0]->GetComponent<TeamTag>()->teamId, -1);
}

/// Level 1 keeps 4 to 20 enemies 10 to 12 away, with a coefficient of 1.1 and vitalities of 40, 100 and 160.
class PopulationTest : public CombatTest {
protected:
    void Start() {
        StartPeacefully(1);
        Set(Leader(), ARMOR, 1);
    }

    // Only a level whose room has this kind of controller will do, which is why `Start` picks
    // level 1.
    static Spawner& Horde() { return *TheRoom().SController().As<Spawner>(); }
    /// Gives the squad the might that calls for that many enemies of the easy box.
    static void CallFor(float a_count) { TheSquad().SetMight(a_count * 40 / 1.1F); }
    static int Orbs() { return TheRoom().PController().ItemsAmountByType(PickupItem::EType::XP); }
};

TEST_F(PopulationTest, TheCountFollowsTheMightAndRaisesTheDifficultyAStepAtATime) {
    struct Case {
        float calledFor;
        int count;
        Spawner::EDifficulty difficulty;
    };
    Start();
    // The count is might * 1.1 / vitality, held between 4 and 20. A call for 500 stands for 20000:
    // above 20 at 40 each, so it moves up one step, and 20000 / 100 is capped at 20. For 60 it is
    // 2400: 24 at 100 each is again too many, and the next step gives 2400 / 160 = 15. Exactly 20
    // does not raise the difficulty, and a smaller might does not lower it.
    for (const auto [calledFor, count, difficulty] :
         {Case{13, 13, EASY}, Case{0, 4, EASY}, Case{20, 20, EASY}, Case{500, 20, MEDIUM}, Case{25, 10, MEDIUM},
          Case{60, 15, HARD}, Case{500, 20, HARD}, Case{0, 4, HARD}}) {
        CallFor(calledFor);
        EXPECT_EQ(Horde().TargetAmount(), count) << calledFor;
        EXPECT_EQ(Horde().Difficulty(), difficulty) << calledFor;
    }
}

TEST_F(PopulationTest, ABossHalvesBothCountsUntilItFallsAndDropsFiftyOrbs) {
    Start();
    CallFor(16);
    const Subject& boss = WaitForBoss();
    EXPECT_EQ(Horde().TargetAmount(), 8);
    CallFor(45);
    EXPECT_EQ(Horde().Difficulty(), MEDIUM);
    // The call for 45 stands for 1800. At the vitality of 100 that makes 18, and half of it while
    // the boss lives.
    EXPECT_EQ(Horde().TargetAmount(), 9);
    Kill(boss);
    EXPECT_EQ(Horde().TargetAmount(), 18);
    Frames(2);
    EXPECT_EQ(Orbs(), 50);
}

TEST_F(PopulationTest, EnemiesComeOnTheRingAndTheFallenLeaveAnOrbAndAreReplaced) {
    Start();
    CallFor(12);
    Until([] { return Horde().SpawnEnemiesAmount() == 0; }, 1);
    const std::vector enemies = Live(Horde().Subjects());
    // The ring lies 10 to 12 away; the wider tolerance leaves room for the steps taken since they
    // appeared.
    for (const Subject* enemy : enemies)
        EXPECT_NEAR(glm::distance(enemy->GetTransform().Position2D(), At(0, 0)), 10, 3);
    Frames(3);
    const int count = Horde().GetSubjectsAmount("");
    EXPECT_LE(count, 13);

    for (int i = 0; i < 3; ++i) Kill(*enemies[i]);
    // What is missing is reckoned at once: with 12 in play and 3 killed, 12 - 9 = 3 are to come.
    EXPECT_EQ(Horde().SpawnEnemiesAmount(), 12 - (count - 3));
    RunFor(0.5F);
    EXPECT_EQ(Orbs(), 3);
    EXPECT_EQ(Horde().SpawnEnemiesAmount(), 0);
}

TEST_F(PopulationTest, TheLeashBringsBackOnlyThoseLeftBehind) {
    Start();
    const Subject& within = Dummy(0, 19.9F);
    // Its distance is sqrt(9 + 400) = 20.2, just past the leash of 20, while the other is at 19.9.
    // Dummies do not walk, so any change of place is the leash's work.
    const Subject& beyond = Dummy(3, 20);
    Until([&] { return beyond.GetTransform().Position().y < At(0, 13).y; }, 10);
    EXPECT_THAT(within.GetTransform().Position(), Near({At(0, 19.9F), 0}, 0.1F));
}

TEST_F(PopulationTest, TheDifficultyNeverRisesToABoxThatIsMissing) {
    // Only the easy box exists, so the step to medium is not taken and the count stays at its
    // upper limit. The file has to be written before the level starts.
    WriteContent("config/enemy_boxes.json", R"({ "boxes": [
        { "id": "BOX_ACTION_1_EASY", "rewards": [{ "item": "ENEMY:ENEMY_BITER:1:1", "weight": 1 }] }] })");
    Start();
    CallFor(500);
    EXPECT_EQ(Horde().Difficulty(), EASY);
    EXPECT_EQ(Horde().TargetAmount(), 20);
}

TEST_F(PopulationTest, AMissingBoxOrOneWithoutVitalityGivesTheLowerLimit) {
    // The first pass has the right box filled with an enemy without vitality; the second has a box
    // the controller does not ask for. Neither gives a number to divide by.
    for (const std::string_view id : {"BOX_ACTION_1_EASY", "ANOTHER"}) {
        // Starting afresh keeps the boxes of the pass before from being used again.
        Restart();
        WriteContent("config/enemy_boxes.json", fmt::format(R"({{ "boxes": [
            {{ "id": "{}", "rewards": [{{ "item": "ENEMY:ENEMY_DUMMY:1:1", "weight": 1 }}] }}] }})",
                                                            id));
        Start();
        CallFor(500);
        EXPECT_EQ(Horde().TargetAmount(), 4) << id;
        Errors();
    }
}

} // namespace
} // namespace Tests
