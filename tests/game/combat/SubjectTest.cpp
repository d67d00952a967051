/*
 * Checks what a hit does to a single unit, from armour and dodging to death and removal, and how
 * units move, scale and read their records. The fixture starts a level without a fight, so that
 * changes of health and lives come from what the test itself sets up.
 */
#include "game/combat/movement/Move.h"
#include "game/combat/population/SubjectsController.h"
#include "tests/game/combat/CombatTest.h"

namespace Tests {
namespace {

using EReason = Subject::EDestroyReason;

class SubjectTest : public CombatTest {
protected:
    SubjectTest() { StartPeacefully(); }
};

TEST_F(SubjectTest, ArmourScalesAHitWithinItsLimitsAndLeavesAHealAlone) {
    struct Case {
        float armour, damage, taken;
    };
    const Subject& enemy = Dummy(5, 0);
    // Damage is multiplied by 1 - armour, held between 0 and 10: 0.25 leaves 6 of 8, 2 leaves
    // nothing, and -20 gives 10 instead of 21. Negative damage heals in full, even with armour of
    // 2.
    for (const auto [armour, damage, taken] : {Case{0.25F, 8, 6}, Case{2, 8, 0}, Case{-20, 1, 10}, Case{2, -5, -5}}) {
        Set(enemy, HEALTH, 100);
        Set(enemy, ARMOR, armour);
        Hit(enemy, damage);
        EXPECT_FLOAT_EQ(enemy.Value(HEALTH), 100 - taken) << "armour " << armour;
    }
}

TEST_F(SubjectTest, AUnitWithLivesLosesOneForAnyHitUnlessFullyArmoured) {
    Set(Leader(), ARMOR, 1);
    Hit(Leader(), 40);
    EXPECT_EQ(Leader().Value(LIVES), 5);
    // Armour of 0.9 leaves 4 of the 40, which still costs exactly one life.
    Set(Leader(), ARMOR, 0.9F);
    Hit(Leader(), 40);
    EXPECT_EQ(Leader().Value(LIVES), 4);
    Hit(Leader(), -40);
    EXPECT_EQ(Leader().Value(LIVES), 5);
}

TEST_F(SubjectTest, DodgesNeedAPositiveChanceAndTakeNothing) {
    Subject& enemy = Dummy(5, 0);
    Set(enemy, HEALTH, 2000);
    const Listener dodges(enemy.e_onSomeEvent);
    for (int i = 0; i < 1000; ++i) Hit(enemy, 1);
    EXPECT_EQ(dodges.Count(), 0);

    Set(enemy, DODGE_CHANCE, 100);
    for (int i = 0; i < 10; ++i) Hit(enemy, 1);
    // The heal is neither dodged nor counted: the first thousand hits left 1000 of 2000, the ten
    // dodged ones took nothing, and this adds 1.
    Hit(enemy, -1);
    EXPECT_EQ(dodges.Count(), 10);
    EXPECT_EQ(enemy.Value(HEALTH), 1001);
}

TEST_F(SubjectTest, TheKillingBlowGivesTheReasonOfDeath) {
    using enum EPayloadFlags;
    for (const auto [flags, expected] :
         {std::pair{CRIT | EPayloadFlags::RANGE, 19}, {MELEE, 33}, {EPayloadFlags::NONE, 1}, {FIRE, 1}}) {
        Subject& enemy = Dummy(5, 0);
        std::vector<int> reasons;
        const Listener ends(TheRoom().e_onSubjectEndPlay,
                            [&](Subject&, EReason a_reason) { reasons.push_back(static_cast<int>(a_reason)); });
        // This leaves 1 of 100 health, so the next hit kills, and its flags, not the MELEE given
        // here, must decide the reason. The third hit finds the unit dead and must report nothing
        // more.
        Hit(enemy, 99, MELEE);
        Hit(enemy, 1, flags);
        Hit(enemy, 1, flags);
        EXPECT_THAT(reasons, ElementsAre(expected));
    }
}

TEST_F(SubjectTest, AKilledEnemyIsCountedKnockedBackAndRemovedAfterItsDelay) {
    const Ref enemy = &SpawnUnit("ENEMY_BITER", At(8, 0));
    RunFor(0.5F);
    const Vec3 fell = enemy->GetTransform().Position();
    Kill(*enemy);
    EXPECT_EQ(InMode("STATS", "FRAG"), 1);
    RunFor(0.3F);
    ASSERT_TRUE(enemy);
    EXPECT_THAT(enemy->GetTransform().Position(), Near(fell + Vec3(1, 0, 0), 0.1F));
    RunFor(2);
    EXPECT_FALSE(enemy);
}

TEST_F(SubjectTest, AnEnemyWalksUpToItsWeaponsReachAndBites) {
    const Subject& enemy = SpawnUnit("ENEMY_BITER", At(0, 6));
    Until([] { return Leader().Value(LIVES) < 5; }, 5);
    EXPECT_THAT(enemy.GetTransform().Position(), Near({At(0, 1.08F), 0}, 0.15F));
}

TEST_F(SubjectTest, SpeedAndSizeFollowTheirAttributes) {
    Set(Leader(), SPEED, 7);
    Set(Leader(), VISUAL_SCALE_COEF, 2);
    EXPECT_EQ(Leader().GetMove()->CurrentSpeed(), 7);
    EXPECT_THAT(Leader().GetObject().FindChild("Visual")->GetTransform().WorldScale(), Near(Vec3(2)));
}

TEST_F(SubjectTest, AUnitEndedWhileItsVisualLoadsNeverStartsIt) {
    Ref<Subject> enemy;
    TheRoom().SController().SpawnSubject("ENEMY_DUMMY", {At(5, 0), 0}, [&](Subject* a_unit) {
        // The unit ends inside the callback, before its visual has loaded. It still exists five
        // frames later, but the visual must stay null.
        enemy = a_unit;
        Kill(*a_unit);
    });
    Frames(5);
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->Visual(), nullptr);
}

TEST(SubjectData, ReadsItsPayloadLooselyAndKeepsTheFirstOfTwoEqualKeys) {
    SubjectData record;
    record.payload = " SUBJECT # A ;\r\n junk; X#1#2; SUBJECT#B; INVENTORY#T:I:2|T:J:1:3";
    record.InitPayloadTable();
    // `junk` has no value and `X#1#2` has one too many, so SUBJECT and INVENTORY remain, with A
    // kept over the later B. No visual is named, hence the general one below.
    EXPECT_THAT(SubjectData::ParsePayloadKeyPairValues(record.payload), SizeIs(2));
    EXPECT_EQ(record.GetSubjectIdToSpawn(), "A");
    EXPECT_EQ(record.GetVisualID(), "VISUAL_SUBJECT_GENERAL");
    EXPECT_THAT(record.GetInitialItems(), SizeIs(2));

    Log::Capture log;
    EXPECT_EQ(SubjectData().GetSubjectIdToSpawn(), "SUBJECT_ENEMY");
    EXPECT_THAT(log.Take(Log::ELevel::Error), SizeIs(1));
}

} // namespace
} // namespace Tests
