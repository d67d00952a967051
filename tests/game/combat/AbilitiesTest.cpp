/*
 * Drives abilities from payload text to their effect. A test starts the level, hands the squad an
 * ability through `Give`, and raises what it waits for: time, an ammo change, an event or a kill.
 * The result is read from the leader's ranged damage through `Activations`, or from objects
 * spawned out of a template. `Give` rewrites one shared record, yet an ability given earlier goes
 * on with what it was given.
 */
#include "tests/game/combat/AbilityTest.h"

namespace Tests {
namespace {

using namespace Qelvar::Constants::Abilities::Implementation;

TEST_F(AbilityTest, EffectsComeOnceOrWithACooldownTwiceAndThenInTimeWithPlay) {
    StartPeacefully();
    Give(EFFECTS_APPLIER, "E_DAMAGE, ,E_SPEED");
    RunFor(1);
    EXPECT_EQ(Activations(), 1);
    EXPECT_EQ(Leader().Value(SPEED), 6);

    ActionGameMode::SetState(ActionGameMode::EActionState::PAUSED);
    // Both activations come at once, even in a pause. Six seconds outlast the cooldown of 5, so a
    // timer that ran on through the pause would add a third. The 10.1 seconds of play below then
    // bring those due after 5 and 10.
    Give(EFFECTS_APPLIER, "E_DAMAGE", 5);
    RunFor(6);
    EXPECT_EQ(Activations(), 1 + 2);
    ActionGameMode::SetState(ActionGameMode::EActionState::RUNNING);
    RunFor(10.1F);
    EXPECT_EQ(Activations(), 1 + 4);
}

TEST_F(AbilityTest, ShotsAreAddedToAVolleyButNotToAGunWithoutOne) {
    AddAllies(1);
    GameInstance::SquadData()->subjects[1].equipmentStore->Remove({"EQUIP_GUN_RANGE", "GR_PISTOL", 1}, true);
    StartPeacefully();
    // Only pairs of two numbers are kept: `x;1` and `1;2;3` add nothing, and `0,2` reads as 0.2.
    // The volley's own first shot stays in front.
    Give(SHOT_DATA_MODIFIER, "0.1;15|x;1|1;2;3|0,2;-15");
    EXPECT_THAT(Leader().MyGun()->CurrentShotData->shotDelayAndAngle,
                ElementsAre(Vec2(0), Vec2(0.1F, 15), Vec2(0.2F, -15)));
    EXPECT_FALSE(Member(1).MyGun()->CurrentShotData);
}

TEST_F(AbilityTest, AnAttributeChangeCountsByItsSign) {
    for (const auto& [attributes, afterLoss, afterGain] :
         {std::tuple{"-AMMO", 1, 1}, {"+AMMO", 0, 1}, {"NOTHING,,20", 1, 2}, {"SPEED", 0, 0}}) {
        StartPeacefully();
        Give(ON_ATTRIBUTE_CHANGE_EFFECTS_APPLIER, fmt::format("{}|E_DAMAGE|1", attributes));
        // A delta of 0 is no change: if it counted, the third list would stand at 2 after the
        // loss.
        Leader().MyGun()->AmmoDelta(0);
        Leader().MyGun()->AmmoDelta(-1);
        EXPECT_EQ(Activations(), afterLoss) << attributes;
        Leader().MyGun()->AmmoDelta(1);
        EXPECT_EQ(Activations(), afterGain) << attributes;
    }
}

TEST_F(AbilityTest, AnEventActivatesEffectsOrSpawnsByItsChance) {
    WriteContent("templates/gift.json", "{}");
    StartPeacefully();
    Give(ON_SOME_EVENT_EFFECTS_APPLIER, "OTHER|E_DAMAGE|0,25");
    Give(SPAWN_ON_SOME_EVENT, "NEW_ABILITY|1|gift");
    Leader().SomeEventHappen(ESomeEvents::XP_ADD);
    EXPECT_EQ(Activations(), 0);
    for (int i = 0; i < 400; ++i) Leader().SomeEventHappen(ESomeEvents::OTHER);
    // A quarter of 400 is 100, with a standard deviation near 8.7, so the tolerance spans over
    // five deviations.
    EXPECT_NEAR(Activations(), 100, 45);
    ASSERT_THAT(All("gift"), SizeIs(1));
    EXPECT_THAT(All("gift")[0]->GetTransform().Position(), Near({At(0, 0), 0}));
}

TEST_F(AbilityTest, AKillSpawnsForEveryMemberWhenItHasAllTheReasonsAndIsNoBoss) {
    WriteContent("templates/gift.json", "{}");
    AddAllies(1);
    StartPeacefully();
    const Subject& boss = WaitForBoss();
    Kill(Member(1));
    Give(SPAWN_ON_ENEMY_DEAD, "MELEE,CRIT|1|gift");
    const EPayloadFlags meleeCrit = EPayloadFlags::MELEE | EPayloadFlags::CRIT;
    Kill(Dummy(-5, 0), EPayloadFlags::RANGE | EPayloadFlags::CRIT);
    Kill(Dummy(5, 0), meleeCrit);
    Kill(boss, meleeCrit);
    Frames(2);
    // Both gifts stem from the one melee crit on the dummy: one for each member, the dead one
    // included.
    ASSERT_THAT(All("gift"), SizeIs(2));
    EXPECT_THAT(All("gift")[0]->GetTransform().Position(), Near({At(5, 0), 0}));
}

TEST_F(AbilityTest, ABadPayloadIsReportedAndLeavesTheAbilityInert) {
    struct Case {
        std::string_view kind, payload, error;
    };
    StartPeacefully();
    // The sign plays no part when names are compared, so `+AMMO,-AMMO` names one attribute twice.
    for (const auto& [kind, payload, error] : {
             Case{"TELEPORTER", "", "Unable to find implementation class"},
             Case{ON_ATTRIBUTE_CHANGE_EFFECTS_APPLIER, "", "SOmething went wrong"},
             Case{ON_ATTRIBUTE_CHANGE_EFFECTS_APPLIER, "AMMO|E_DAMAGE", "Unable to parse data"},
             Case{ON_ATTRIBUTE_CHANGE_EFFECTS_APPLIER, "AMMO|E_DAMAGE|often", "Unable to parse chance"},
             Case{ON_ATTRIBUTE_CHANGE_EFFECTS_APPLIER, "+AMMO,-AMMO|E_DAMAGE|1", "Duplicated attribute AMMO"},
             Case{ON_SOME_EVENT_EFFECTS_APPLIER, "SNEEZE|E_DAMAGE|1", "UNable to parse"},
             Case{ON_SOME_EVENT_EFFECTS_APPLIER, "SHOT|E_DAMAGE|often", "UNable to parse"},
             Case{SPAWN_ON_SOME_EVENT, "SHOT|1", "UNable to parse"},
         }) {
        Give(kind, payload);
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr(error))) << payload;
    }
    Give(SPAWN_ON_ENEMY_DEAD, "DAMAGE|1");
    // These raise the triggers that the rejected payloads name, so an ability left half set up
    // would show in the count.
    Leader().MyGun()->AmmoDelta(-1);
    Leader().SomeEventHappen(ESomeEvents::SHOT);
    Kill(Dummy(5, 0));
    EXPECT_EQ(Activations(), 0);
}

} // namespace
} // namespace Tests
