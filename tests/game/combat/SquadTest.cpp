/*
 * Checks how a squad is formed, saved, revived and strengthened. The tests first shape the saved
 * squad or the player's items and only then start a level, because the members are created from
 * that data at the start. Member 0 is the leader. What must outlast a session is read again after
 * a relaunch.
 */
#include "game/combat/abilities/AbilitiesConfig.h"
#include "game/combat/abilities/AbilitiesController.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/equipment/EquipmentConfig.h"
#include "game/ui/visuals/SubjectVisual_Base.h"
#include "tests/game/combat/CombatTest.h"

namespace Tests {
namespace {

using namespace Qelvar::Constants::Item;

/// The might of a unit with the pistol: damage x magazine / (cooldown + reload).
constexpr float PistolMight = 10 * 4 / 1.5F;

class SquadTest : public CombatTest {
protected:
    static std::vector<SubjectState>& Saved() { return GameInstance::SquadData()->subjects; }
    static AbilityIds AbilitiesOf(int a_index) {
        return Member(a_index).GetComponent<AbilitiesController>()->GetSelectedAbilities();
    }
    static bool Shown(int a_index) { return Member(a_index).Visual()->GetObject().IsActive(); }
};

TEST_F(SquadTest, AlliesStandInARingFollowTheLeaderAndCountAtTheirWeightInTheMight) {
    AddAllies(3);
    StartPeacefully();
    const float allyWeight = TheSquad().AllyMightCoef();
    ASSERT_GT(allyWeight, 0);
    ASSERT_LT(allyWeight, 1);
    EXPECT_FLOAT_EQ(TheSquad().Might(), (1 + 3 * allyWeight) * PistolMight);
    // With three allies the last stands straight below the leader, so its distance in y is the
    // radius of the ring.
    const float radius = At(0, 0).y - Member(3).GetTransform().Position().y;
    EXPECT_GT(radius, 1);

    MoveUnit(Leader(), At(6, 6));
    RunFor(4);
    // The places are 120 degrees apart, at 30, 150 and 270: 0.866 is the cosine and 1/2 the sine
    // of 30 degrees. They are measured from the leader, so the ring must have moved along.
    EXPECT_THAT(Member(1).GetTransform().Position(), Near({At(0.866F * radius, radius / 2), 0}, 0.3F));
    EXPECT_THAT(Member(2).GetTransform().Position(), Near({At(-0.866F * radius, radius / 2), 0}, 0.3F));
    EXPECT_THAT(Member(3).GetTransform().Position(), Near({At(0, -radius), 0}, 0.3F));
}

TEST_F(SquadTest, EachStartFillsOneFreeSlotWithOnePieceOfEachStackAndSavesIt) {
    Launch();
    GameInstance::AddItem({TYPE_SQUAD, ID_SLOT, 2});
    GameInstance::AddItem({TYPE_EQUIP_BODY, "C_GIRLPINK", 3});
    GameInstance::AddItem({TYPE_EQUIP_GUN_RANGE, "GR_AUTORIFFLE", 2});
    StartLevel();
    // That is the leader and one ally: the second slot stays free, although bodies and guns are
    // left for it.
    ASSERT_EQ(TheSquad().Size(), 2);
    EXPECT_EQ(GameInstance::NewSquadSubject().Get(), &Member(1));

    Relaunch();
    ASSERT_THAT(Saved(), SizeIs(2));
    EXPECT_THAT(Saved()[1].equipmentStore->Items(),
                ElementsAre(Item{TYPE_EQUIP_BODY, "C_GIRLPINK", 1}, Item{TYPE_EQUIP_GUN_RANGE, "GR_AUTORIFFLE", 1}));
    // One piece of each has gone from the stock to the ally: 3 - 1 bodies and 2 - 1 guns remain.
    EXPECT_EQ(Owned(TYPE_EQUIP_BODY, "C_GIRLPINK"), 2);
    EXPECT_EQ(Owned(TYPE_EQUIP_GUN_RANGE, "GR_AUTORIFFLE"), 1);
}

TEST_F(SquadTest, NobodyJoinsWithoutASpareBodyOrBeyondTheLimitOfSlots) {
    Launch();
    GameInstance::AddItem({TYPE_SQUAD, ID_SLOT, 6});
    GameInstance::AddItem({TYPE_EQUIP_GUN_RANGE, "GR_AUTORIFFLE", 1});
    StartLevel();
    EXPECT_EQ(TheSquad().Size(), 1);
    // Lacking a body is no error, whereas the next start has a body but one slot too many, which
    // is logged.
    EXPECT_THAT(Errors(), IsEmpty());

    GameInstance::AddItem({TYPE_SQUAD, ID_SLOT, 1});
    GameInstance::AddItem({TYPE_EQUIP_BODY, "C_GIRLPINK", 1});
    StartLevel();
    EXPECT_EQ(TheSquad().Size(), 1);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("exceeds the squad size limit")));
}

TEST_F(SquadTest, AMemberThatCannotBeSpawnedStaysSavedWithItsEquipment) {
    AddAllies(2);
    Saved()[1].id = "SUBJECT_RETIRED";
    StartLevel();
    EXPECT_EQ(TheSquad().Size(), 2);
    // Reading the errors also empties the list, so this drops whatever the failed spawn has
    // logged.
    Errors();

    Relaunch();
    ASSERT_THAT(Saved(), SizeIs(3));
    EXPECT_EQ(Saved()[1].id, "SUBJECT_RETIRED");
    EXPECT_THAT(Saved()[1].equipmentStore->Items(), SizeIs(3));
}

TEST_F(SquadTest, AGunThatNeverWaitsHasNoMight) {
    Launch();
    // Neither a cooldown nor a reload is left, so the might would be 10 * 4 / 0; it must come out
    // as 0, not as infinity.
    QelvarConfigs::I()->equipment->Get(EquipmentData::EType::GUN_RANGE, "GR_PISTOL", false)->baseAttributes = {
        {DAMAGE_RANGE, 0, 10, 10}, {AMMO, 0, 4, 4}};
    StartLevel();
    EXPECT_EQ(Leader().Value(RANGE_COOLDOWN), 0);
    EXPECT_EQ(TheSquad().Might(), 0);
}

TEST_F(SquadTest, ABodysEffectReachesEveryMemberInALevelButNotInTheLobby) {
    AddAllies(1);
    // Only the ally wears this body, yet the leader's speed must rise from 5 to 6 as well.
    Saved()[1].equipmentStore = std::make_shared<ItemStore>();
    Saved()[1].equipmentStore->Add({TYPE_EQUIP_BODY, "C_P_BUNNY", 1});
    StartPeacefully();
    EXPECT_EQ(Leader().Value(SPEED), 6);
    EXPECT_EQ(Member(1).Value(SPEED), 6);
    EnterLobby();
    Frames(2);
    EXPECT_EQ(Leader().Value(SPEED), 5);
}

TEST_F(SquadTest, ALostLifeProtectsForAWhileButADeathDoesNot) {
    AddAllies(1);
    StartPeacefully();
    Hit(Member(1), 1);
    // The first hit takes one of three lives and gives armour for a while, so the second, coming
    // at once, takes nothing: 2 are left, not 1.
    Hit(Member(1), 1);
    EXPECT_EQ(Member(1).Value(LIVES), 2);
    RunFor(2.1F);
    EXPECT_EQ(Member(1).Value(ARMOR), 0);

    // Three off two: below zero is a death too.
    TheSquad().KillSquadCharacter();
    EXPECT_FALSE(Member(1).Alive());
    EXPECT_EQ(Member(1).Value(ARMOR), 0);
}

TEST_F(SquadTest, AFallenAllyGetsUpBesideTheLeaderAndFightsOn) {
    AddAllies(1);
    StartLevel();
    // With the leader's gun off, the damage to the dummy at the end must come from the ally, which
    // proves that it fights again.
    Leader().MyGun()->SetEnabled(false);
    Subject& ally = Member(1);
    const Vec3 fell = ally.GetTransform().Position();
    const Vec3 offset = fell - Leader().GetTransform().Position();
    Kill(ally);
    MoveUnit(Leader(), At(10, 10));
    RunFor(5);
    EXPECT_THAT(ally.GetTransform().Position(), Near(fell, 0.1F));

    // A further hit restarts its ten seconds.
    Hit(ally, 1);
    // The ally had lain for 5 seconds before the hit and would otherwise be up after 5 more. It
    // must instead rise between 9.9 and 10.1 seconds after the hit.
    RunFor(9.9F);
    EXPECT_FALSE(ally.Alive());
    RunFor(0.2F);
    EXPECT_EQ(ally.Value(LIVES), 3);
    EXPECT_EQ(ally.Value(ARMOR), 1);
    EXPECT_THAT(ally.GetTransform().Position(), Near(Leader().GetTransform().Position() + offset, 0.3F));
    EXPECT_EQ(ally.MyGun()->Type(), EquipmentData::EType::GUN_RANGE);
    const Subject& enemy = Dummy(4, 0);
    Until([&] { return enemy.Value(HEALTH) < 100; }, 2);
}

TEST_F(SquadTest, ADeadUnitGainsNoLivesButKeepsAHigherMaximumForItsRevive) {
    AddAllies(1);
    StartPeacefully();
    Subject& ally = Member(1);
    Kill(ally);
    RunFor(4);
    // A heal is no further hit and leaves the ten seconds running: 4 and 6.1 seconds make 10.1.
    // The revive then fills the lives to the raised maximum, 3 + 1.
    Hit(ally, -1);
    ally.Attributes()->ApplyAttributeModifier({LIVES, EModifierType::SET, 3, EPayloadFlags::CLAMP});
    ally.Attributes()->ApplyAttributeMaxValueModifier({LIVES, EModifierType::ADD, 1, EPayloadFlags::CLAMP});
    EXPECT_EQ(ally.Value(LIVES), 0);
    RunFor(6.1F);
    EXPECT_EQ(ally.Value(LIVES), 4);
}

TEST_F(SquadTest, AnAbilityReachesAllOrTheLeaderAloneAndEachNewOneRaisesTheMight) {
    AddAllies(1);
    StartPeacefully();
    QelvarConfigs::I()->abilities->Get("A_WHETSTONE", false)->flags = AbilityData::EFlag::ONLY_MAIN_CHARACTER;
    std::vector<float> growth;
    const Listener changes(TheSquad().e_onSquadMightChange, [&](float a_might) {
        growth.push_back(a_might / ((1 + TheSquad().AllyMightCoef()) * PistolMight));
    });
    for (const char* id : {"A_HOT_LEAD", "A_HOT_LEAD", "A_NONE", "A_WHETSTONE"}) TheSquad().ApplyAbility(id);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Unable to find ability: A_NONE")));
    EXPECT_THAT(AbilitiesOf(0), ElementsAre("A_HOT_LEAD", "A_WHETSTONE"));
    EXPECT_THAT(AbilitiesOf(1), ElementsAre("A_HOT_LEAD"));
    // Three values for four calls: the unknown id reports nothing, while the repeated ability
    // reports the same might again.
    ASSERT_THAT(growth, SizeIs(3));
    EXPECT_GT(growth[0], 1);
    EXPECT_EQ(growth[1], growth[0]);
    // The might grows as a power of the number of different abilities plus one: 2^k after the
    // first and 3^k after the second, so both quotients must give the same k. With k = 0.5 the
    // factors would be 1.41 and 1.73.
    EXPECT_NEAR(std::log(growth[2]) / std::log(3), std::log(growth[0]) / std::log(2), 1e-3);

    // A support unit copies each shared ability once, is never saved, and adds no might.
    TheSquad().SpawnSquadSupportUnit(99);
    Frames(4);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Unable to find data for support unit")));
    ASSERT_EQ(TheSquad().Size(), 3);
    EXPECT_THAT(AbilitiesOf(2), ElementsAre("A_HOT_LEAD"));
    // The ability adds 5 each time: twice for the ally, to which it was applied twice, but once
    // for the support unit, whose own damage is 20.
    EXPECT_EQ(Member(1).Value(DAMAGE_RANGE), 10 + 5 + 5);
    EXPECT_EQ(Member(2).Value(DAMAGE_RANGE), 20 + 5);
    EXPECT_THAT(Saved(), SizeIs(2));
    EXPECT_THAT(growth, SizeIs(3));
    Kill(Member(2));
    Until([] { return Member(2).Alive(); }, 11);
}

TEST_F(SquadTest, TheLobbyViewShowsOneAloneAndPassesOverAVisualStillLoading) {
    AddAllies(2);
    EnterLobby();
    Frames(2);
    TheSquad().SpawnSquadSupportUnit(99);
    Until([] { return TheSquad().Size() == 4; });
    Errors();
    // The support unit must still be without a visual here, or the calls below would not meet the
    // null they have to pass over.
    ASSERT_EQ(Member(3).Visual(), nullptr);

    TheSquad().OnSubjectOnUI(true, &Member(1));
    EXPECT_THAT((std::array{Shown(0), Shown(1), Shown(2)}), ElementsAre(false, true, false));
    TheSquad().OnSubjectOnUI(false, nullptr);
    EXPECT_THAT((std::array{Shown(0), Shown(1), Shown(2)}), Each(true));
}

} // namespace
} // namespace Tests
