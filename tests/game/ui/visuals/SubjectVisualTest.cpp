/*
 * Checks how a unit's visual reacts to play: turning, choosing a weapon, lighting muzzles, falling
 * and blinking. Units come from UnitVisualTest's Soldier and Dummy, are disturbed through their
 * movement, health or animation triggers, and are then observed through the animator's parameters,
 * the activity of child objects and the model's material. Frames have to run between cause and
 * check wherever the reaction is spread over time. Blinking is judged by Look, where null stands
 * for the normal look and a material for a flash or a fallen unit.
 */
#include "framework/effects/EffectsController.h"
#include "game/combat/abilities/AbilitiesController.h"
#include "game/combat/guns/Gun.h"
#include "game/combat/movement/Move.h"
#include "game/ui/visuals/Blink.h"
#include "game/ui/visuals/SubjectVisual_Base.h"
#include "platform/animation/Animator.h"
#include "platform/render/ModelView.h"
#include "tests/game/ui/visuals/UnitVisualTest.h"
#include "tests/support/Listener.h"
#include "tests/support/Near.h"

namespace Tests {
namespace {

using namespace Qelvar;

class SubjectVisual : public UnitVisualTest {
protected:
    static Animator& AnimatorOf(const Subject& a_unit) { return *a_unit.Visual()->GetComponent<Animator>(); }
    static Asset<Material> Look(const Subject& a_unit) {
        return a_unit.Visual()->GetObject().GetComponentInChildren<ModelView>()->GetMaterial();
    }

    /// How many flashes begin in that time, counting one that already shows.
    int Flashes(const Subject& a_unit, float a_seconds) {
        int flashes = 0;
        bool lit = false;
        // Counts changes from no material to one: dark, lit, lit, dark, lit makes 2. The look is
        // read before the frame runs, so a flash begun by the last frame is not counted.
        for (int frame = 0; frame < RoundToInt(a_seconds * m_fps); ++frame, Frames())
            if (const bool was = std::exchange(lit, Look(a_unit) != nullptr); lit && !was) ++flashes;
        return flashes;
    }
};

TEST_F(SubjectVisual, TurnsTowardsItsWayAtItsOwnPaceAndOnlyWhileMoving) {
    const Subject& unit = Dummy({});
    const Transform& visual = unit.Visual()->GetTransform();
    unit.GetMove()->Direction = {1, 0};
    RunFor(0.5F);
    EXPECT_THAT(visual.Up(), Near({0, 1, 0}));

    unit.GetMove()->SetIsMoving(true);
    Frames(6);
    // Six frames into a turn of 90 degrees the visual has covered 50, so it neither snaps round
    // nor waits.
    EXPECT_NEAR(SignedAngle(Vec2(visual.Up()), {0, 1}), 50, 0.1F);
    EXPECT_TRUE(AnimatorOf(unit).GetBool("Moving"));
    EXPECT_FLOAT_EQ(AnimatorOf(unit).GetFloat("SpeedMultiplier"), 2);

    // The ways include a near half turn and lengths other than 1; (-3, 4) must end at (-0.6, 0.8).
    for (const Vec2& way : {Vec2(0, -1), Vec2(-3, 4), Vec2(0.001F, -1), Vec2(0, 1)}) {
        unit.GetMove()->Direction = way;
        RunFor(0.5F);
        EXPECT_THAT(visual.Up(), Near({Normalized(way), 0}, 5e-3F));
    }
}

TEST_F(SubjectVisual, FacesItsTargetWithTheWeaponThatSuitsTheDistance) {
    const Subject& soldier = Soldier();
    const Subject& enemy = Dummy({4, 0});
    soldier.GetMove()->Direction = {0, 1};
    soldier.GetMove()->SetIsMoving(true);
    RunFor(0.6F);
    EXPECT_THAT(soldier.Visual()->GetTransform().Up(), Near({1, 0, 0}));
    // Walking up while aiming right puts 90 degrees between the two.
    EXPECT_NEAR(AnimatorOf(soldier).GetFloat("MoveAimAngle"), 90, 0.1F);
    EXPECT_EQ(AnimatorOf(soldier).GetFloat("GunType"), 1);
    EXPECT_TRUE(Part(soldier, "GR_PISTOL").IsActive());
    EXPECT_FALSE(Part(soldier, "GM_BAT").IsActive());
    EXPECT_EQ(soldier.Muzzle(), &Part(soldier, "GR_PISTOL/Muzzle").GetTransform());

    enemy.GetTransform().SetPosition2D({1, 0});
    RunFor(0.3F);
    EXPECT_EQ(AnimatorOf(soldier).GetFloat("GunType"), 0);
    EXPECT_FALSE(Part(soldier, "GR_PISTOL").IsActive());
    EXPECT_TRUE(Part(soldier, "GM_BAT").IsActive());
}

TEST_F(SubjectVisual, EachAttackLightsTheWeaponInHandAndNoOther) {
    const Subject& soldier = Soldier();
    const Subject& enemy = Dummy({4, 0});
    for (const auto& [distance, lit, dark] : {std::tuple{4.0F, "Muzzle", "Slash"}, {1.0F, "Slash", "Muzzle"}}) {
        enemy.GetTransform().SetPosition2D({distance, 0});
        RunFor(0.5F);
        // The check runs inside the shot event, while the flash is lit. Each listener ends with
        // its round, so it does not judge the other weapon's shots.
        const Listener shots(soldier.MyGun()->e_onShot, [&](Gun&) {
            EXPECT_TRUE(Part(soldier, lit).IsActive());
            EXPECT_FALSE(Part(soldier, dark).IsActiveSelf());
        });
        RunFor(2);
        EXPECT_GE(shots.Count(), 2);
    }
}

TEST_F(SubjectVisual, AShotIsReleasedInTheFrameOfItsTriggerAndAnUnknownTriggerIsRefused) {
    Subject& soldier = Soldier();
    const Listener events(soldier.e_onSomeEvent,
                          [](Subject&, ESomeEvents a_event) { EXPECT_EQ(a_event, ESomeEvents::SHOT); });
    EXPECT_FALSE(soldier.Visual()->TriggerAnimation("Juggle"));
    EXPECT_TRUE(soldier.Visual()->TriggerAnimation("Attack_Ranged"));
    Frames();
    EXPECT_EQ(events.Count(), 1);
    RunFor(1);
    EXPECT_EQ(events.Count(), 1);
}

TEST_F(SubjectVisual, HandsOutItsMuzzlesInTurnAndLightsTheOneThatFired) {
    WriteContent("templates/visuals/triple.json", R"({ "extends": "visuals/enemy",
        "components": { "SubjectVisual_Base": { "m_muzzlePoints": ["A", "B", "C"] } },
        "children": { "A": { "active": false }, "B": { "active": false }, "C": { "active": false } } })");
    const Subject& unit = Soldier("triple");
    for (const char* name : {"A", "B", "C", "A"}) {
        Object& flash = unit.Muzzle()->GetObject();
        EXPECT_EQ(flash.Name(), name);
        unit.MyGun()->SendShotEvent();
        EXPECT_TRUE(flash.IsActive());
        // Put out by hand, or A would still be lit from the first round when its turn comes again.
        flash.SetActive(false);
    }
    const Subject& unarmed = Dummy({30, 0});
    EXPECT_EQ(unarmed.Muzzle(), &unarmed.Visual()->GetTransform());
}

TEST_F(SubjectVisual, FallsAndGetsUpAgainEvenWhenHiddenMeanwhile) {
    Subject& soldier = Soldier();
    // Begin gives 2 LIVES and 1000 HEALTH; two hits of 1 are enough to bring this soldier down.
    Change(soldier, -1);
    Change(soldier, -1);
    EXPECT_TRUE(AnimatorOf(soldier).GetBool("Dead"));

    soldier.GetObject().SetActive(false);
    soldier.GetObject().SetActive(true);
    EXPECT_EQ(Look(soldier), nullptr) << "hidden in the middle of a flash";
    soldier.Revive();
    soldier.SomeEventHappen(ESomeEvents::REVIVE);
    EXPECT_FALSE(AnimatorOf(soldier).GetBool("Dead"));
}

TEST_F(SubjectVisual, TheKillingBlowsFlashEndsInTheLookOfTheFallen) {
    Subject& enemy = Dummy({});
    Change(enemy, -1000);
    // Ends the enemy while the flash still runs; the flash must not put the normal look back over
    // the fallen one. Dummy's m_destroyDelay keeps the object around for the check.
    enemy.EndPlay(Subject::EDestroyReason::DAMAGE);
    RunFor(0.5F);
    EXPECT_EQ(Look(enemy), Assets::Get<Material>("fallen"));
}

TEST_F(SubjectVisual, BlinksOnceForAHitAndDropsRequestsMeanwhile) {
    const Subject& enemy = Dummy({});
    enemy.Attributes()->ApplyAttributeModifier({EAttributes::SPEED, EModifierType::ADD, -1});
    EXPECT_EQ(Flashes(enemy, 0.3F), 0);
    Change(enemy, -1);
    // Dropped because the hit's flash is still showing; otherwise about five flashes would be
    // counted.
    enemy.Visual()->GetComponent<Blink>()->BlinkDuration(5);
    EXPECT_EQ(Flashes(enemy, 1), 1);
    EXPECT_EQ(Look(enemy), nullptr);
}

TEST_F(SubjectVisual, BlinksAtDeathOnlyIfAskedTo) {
    WriteContent(
        "templates/visuals/calm.json",
        R"({ "extends": "visuals/enemy", "components": { "BlinkOnAttributeChange": { "m_blinkOnZeroAttribute": false } } })");
    for (const auto& [visual, flashes] : {std::pair{"enemy", 1}, {"calm", 0}}) {
        const Subject& enemy = Dummy({}, "", visual);
        Change(enemy, -1000);
        EXPECT_EQ(Flashes(enemy, 0.3F), flashes) << visual;
    }
}

TEST_F(SubjectVisual, BlinksForAsLongAsAskedOrInvulnerable) {
    Subject& soldier = Soldier();
    soldier.Visual()->GetComponent<Blink>()->BlinkDuration(0.35F);
    // Flashes start every 0.2 seconds, so 0.35 holds two: at 0 and at 0.2.
    EXPECT_EQ(Flashes(soldier, 1), 2);

    auto& abilities = *soldier.GetComponent<AbilitiesController>();
    abilities.BeginPlay(soldier);
    abilities.ActivateEffect(Constants::Effects::INVULNERABILITY);
    // A tick of zero seconds lets the controller take up the effect without using any of its time.
    abilities.Effects()->Tick(0);
    const float seconds = abilities.Effects()->GetEffect(Constants::Effects::INVULNERABILITY)->Duration();
    // Rounded up because a begun interval still flashes; six seconds must outlast the effect for
    // the count to be whole.
    EXPECT_EQ(Flashes(soldier, 6), std::ceil(seconds * 5));
    EXPECT_EQ(Look(soldier), nullptr);
}

} // namespace
} // namespace Tests
