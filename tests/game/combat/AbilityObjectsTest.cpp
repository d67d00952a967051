/*
 * Puts the objects that abilities spawn into play and measures what they do to the units around
 * them. `SpawnByAbility` takes the whole way from a payload to a template on disk, while
 * `SpawnForLeader` builds the object directly and hands it the leader as its owner. `SpawnAura`
 * adds the parts that sensing enemies needs and goes the second way. The expected numbers derive
 * from the leader's attributes, which some tests change while the object lives.
 */
#include "framework/effects/EffectObjectBase.h"
#include "game/combat/projectiles/ProjectileBulletLike.h"
#include "game/combat/projectiles/ProjectileParabolic.h"
#include "game/combat/subjects/DeltaHealth.h"
#include "tests/game/combat/AbilityTest.h"

namespace Tests {
namespace {

using Qelvar::Constants::Abilities::Implementation::SPAWN_ON_SOME_EVENT;

/// The leader has a range of 7, and deals 10 ranged and 15 melee damage.
class AbilityObjectTest : public AbilityTest {
protected:
    /// An object with these components that sees enemies within a radius of 1, as the leader's effect would spawn it.
    Object& SpawnAura(std::string_view a_components) {
        // `a_components` goes in front of a comma, so it must hold at least one component or the
        // JSON breaks. The doubled braces come out of the formatting as single ones.
        return SpawnForLeader(fmt::format(R"({{ "layer": "PerceptionAllies", "components": {{ {},
            "TeamTag": {{}}, "Perception": {{}}, "CircleCollider": {{ "m_radius": 1 }}, "FollowTheTarget": {{}} }} }})",
                                          a_components));
    }

    Object& SpawnForLeader(std::string_view a_template) {
        Object& object = Spawn(a_template, {.position = Vec3(At(0, 0), 0)});
        // The template must bring a component derived from `EffectObjectBase`, as the result is
        // used unchecked. Until this call the object has no owner to take its values from.
        object.GetComponent<EffectObjectBase>()->BeginPlay(&Leader().GetObject());
        return object;
    }

    /// An ability spawns the template at once. `a_parts` continue its payload.
    void SpawnByAbility(std::string_view a_template, std::string_view a_parts = "") {
        WriteContent("templates/spawned.json", a_template);
        // `a_parts` brings its own leading `|`. Being given is itself the event the ability waits
        // for, so nothing else has to be raised.
        Give(SPAWN_ON_SOME_EVENT, fmt::format("NEW_ABILITY|1|spawned{}", a_parts));
        Frames(3);
    }
};

TEST_F(AbilityObjectTest, ACarrierActivatesItsEffectsOnTheUnitAndGoes) {
    StartPeacefully();
    SpawnByAbility(R"({ "components": { "EffectsApplierOnSubject": {} } })", "|E_DAMAGE, E_DAMAGE");
    EXPECT_EQ(Activations(), 2);
    EXPECT_THAT(All("spawned"), IsEmpty());
}

TEST_F(AbilityObjectTest, AnExplosionDealsTheUnitsRangedDamageToItsEnemies) {
    StartPeacefully();
    // It has to stand there before the blast: 2 away is inside the radius of 3, and 100 - 10
    // leaves 90. The leader is at the centre and keeps its lives.
    const Subject& enemy = Dummy(2, 0);
    SpawnByAbility(R"({ "layer": "Projectiles", "components": {
        "InitObjectFromAbility_Explosion": {}, "DeltaHealth": {}, "TeamTag": {}, "CircleCollider": { "m_radius": 3 } } })");
    EXPECT_EQ(enemy.Value(HEALTH), 90);
    EXPECT_EQ(Leader().Value(LIVES), 5);
}

TEST_F(AbilityObjectTest, ABurstFiresAnEvenRingOfTheUnitsBullets) {
    for (const auto [parts, count] : {std::pair{"|P_BULLET|4", 4}, {"|P_BULLET|0", 1}, {"|P_BULLET|many", 0}}) {
        // The restart clears the bullets of the pass before, without which the count of 0 in the
        // last case could not hold.
        StartPeacefully();
        SpawnByAbility(R"({ "components": {
            "InitObjectFromAbility_ProjectilesFiring": {}, "ProjectilesFiring": {}, "TeamTag": {} } })",
                       parts);
        const std::vector bullets = Scenes::FindAll<ProjectileBulletLike>();
        ASSERT_THAT(bullets, SizeIs(count));
        // The emitter goes once it has fired. With an unreadable count it fires nothing and stays.
        EXPECT_EQ(All("spawned").empty(), count > 0);
        for (int i = 1; i < count; ++i) {
            // Four bullets share the circle, 360 / 4 = 90 degrees between neighbours. A single
            // bullet has no neighbour, so the loop is skipped for it.
            EXPECT_NEAR(SignedAngle(bullets[i - 1]->Velocity(), bullets[i]->Velocity()), 90, 0.1F);
            EXPECT_NEAR(SqrLength(bullets[i]->Velocity()), 20 * 20, 0.1F);
            EXPECT_EQ(bullets[i]->GetComponent<DeltaHealth>()->delta, -10);
        }
    }
}

TEST_F(AbilityObjectTest, ThereIsASawForEachMemberAndItKeepsUpWithTheMeleeDamage) {
    WriteContent("templates/blade.json", R"({ "layer": "Projectiles",
        "components": { "DeltaHealth": {}, "TeamTag": {}, "CircleCollider": { "m_radius": 0.5 } } })");
    AddAllies(2);
    StartPeacefully();
    const Object& saws = SpawnForLeader(R"({ "components": { "SawBlades": { "m_sawPrefab": "blade" } } })");
    ASSERT_THAT(saws.Children(), SizeIs(3));
    // Three saws stand 120 degrees apart on a radius of 5: the second is at 5 * cos 120 = -2.5 and
    // 5 * sin 120 = 4.33.
    EXPECT_THAT(saws.Children()[1]->GetTransform().Position(), Near({At(-2.5F, 4.33F), -1.25F}));
    EXPECT_EQ(Dummy(5, 0).Value(HEALTH), 85);
    Set(Leader(), DAMAGE_MELEE, 40);
    // A fresh dummy at the third saw loses the new 40 instead of 15, so saws already in play take
    // up the change.
    EXPECT_EQ(Dummy(-2.5F, -4.33F).Value(HEALTH), 60);
}

TEST_F(AbilityObjectTest, AGazeWearsDownEnemiesInRangeOnceASecond) {
    StartPeacefully();
    const Subject& near = Dummy(6, 0);
    const Subject& far = Dummy(0, 9);
    SpawnAura(R"("DeadGaze": { "m_attributeMf": ".", "m_collider": "." }, "ApplyAttributeMFOverTimeTrigger": {})");
    RunFor(2.5F);
    // Each tick takes a fifth of the melee damage, 15 / 5 = 3, and 2.5 seconds hold two ticks. The
    // reach is the leader's range of 7, not the collider's initial 1.
    EXPECT_FLOAT_EQ(near.Value(HEALTH), 100 - 2 * 3);
    EXPECT_EQ(far.Value(HEALTH), 100);
    Set(Leader(), DAMAGE_MELEE, 50);
    Set(Leader(), RANGE, 10);
    RunFor(1);
    // With melee damage at 50 a tick takes 10, and the range of 10 now covers the enemy at 9.
    EXPECT_FLOAT_EQ(far.Value(HEALTH), 90);
}

TEST_F(AbilityObjectTest, AnAreaRevertsInReverseAndOnceWhenAnEnemyLeavesOrItIsDestroyed) {
    StartPeacefully();
    const Subject& enemy = Dummy(0, 5);
    Object& area = SpawnAura(R"("AttributeMFArea": { "m_initFollowComp": true, "m_rangeCoef": 0.5 },
        "ApplyAttributeMFOnTriggerEnterExit": { "m_mfs": ["ARMOR|ADD|1", "ARMOR|MULTIPLY|4"] })");
    // Entering and leaving take effect over frames, so the armour is read only after a few have
    // passed.
    const auto armourSoon = [&] {
        Frames(3);
        return enemy.Value(ARMOR);
    };
    EXPECT_EQ(armourSoon(), 0);
    // The area reaches 7 * 0.5 = 3.5. The step shortens the distance from 5 to 3, and the armour
    // becomes (0 + 1) * 4 = 4.
    MoveUnit(Leader(), At(0, 2));
    EXPECT_EQ(armourSoon(), 4);
    Set(Leader(), RANGE, 2);
    // Undone last first, 4 / 4 - 1 gives 0; in the order of applying, (4 - 1) / 4 would leave
    // 0.75.
    EXPECT_EQ(armourSoon(), 0);
    Set(Leader(), RANGE, 7);
    EXPECT_EQ(armourSoon(), 4);
    area.Destroy();
    // The enemy is still inside here, so destruction itself has to revert. Doing it twice would
    // end at -1.
    EXPECT_EQ(armourSoon(), 0);
}

TEST_F(AbilityObjectTest, AGrenadeFliesAtTheTargetOrElseSomewhereNearAndLeavesBurningGround) {
    WriteContent("templates/flames.json", R"({ "layer": "PerceptionAllies", "components": {
        "DeltaHealth": {}, "TeamTag": {}, "CircleCollider": { "m_radius": 1 }, "Perception": {},
        "FireDOT": { "m_attributeMf": "." }, "ApplyAttributeMFOverTimeTrigger": {} } })");
    constexpr std::string_view grenade = R"({ "components": {
        "FireGrenade": {}, "ProjectileParabolic": { "m_spawnOnDestroy": "flames" }, "DeltaHealth": {}, "TeamTag": {} } })";
    StartPeacefully();
    MoveUnit(Leader(), {0, 0});
    // With the leader at the origin, the length of the landing point is the distance of the throw.
    const Vec3 landing = SpawnForLeader(grenade).GetComponent<ProjectileParabolic>()->LandingPoint();
    EXPECT_NEAR(glm::length(landing), 10, 1);

    const Subject& enemy = Dummy(5, 0);
    // Switching the gun on makes it aim at once, which gives the grenade its target. Switching it
    // off again keeps bullets out of the health count.
    Leader().MyGun()->SetEnabled(true);
    Leader().MyGun()->SetEnabled(false);
    SpawnForLeader(grenade);
    RunFor(1.5F);
    EXPECT_EQ(enemy.Value(HEALTH), 90);
    RunFor(2);
    // The first 10 were gone by 1.5 seconds; the burning ground takes 20 more during the next two.
    EXPECT_EQ(enemy.Value(HEALTH), 70);
}

} // namespace
} // namespace Tests
