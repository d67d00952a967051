/*
 * Fires projectiles in a started level and checks whom they hurt, what they leave behind and when
 * they end. The fixture writes the templates that the spawned objects name and then starts the
 * level, so a test has only to place targets, fire and let time run. Results are read from the
 * targets' attributes and from the objects found in the scene.
 */
#include "game/combat/projectiles/ProjectileParabolic.h"
#include "tests/game/combat/CombatTest.h"

namespace Tests {
namespace {

constexpr std::string_view Bullet = R"({ "layer": "Projectiles", "components": {
    "ProjectileBulletLike": { "m_spawnOnDamage": "spark" }, "DeltaHealth": {}, "TeamTag": {},
    "CircleCollider": { "m_radius": 0.2 } } })";
constexpr std::string_view Lob = R"({ "components": {
    "ProjectileParabolic": { "m_spawnOnDestroy": "crater", "m_spawnAimObject": true }, "TeamTag": {} } })";

/// A "crater" hurts whoever is within 2 of it, on a layer that meets both sides.
class ProjectileTest : public CombatTest {
protected:
    ProjectileTest() {
        WriteContent("templates/spark.json", "{}");
        WriteContent("templates/projectiles/P_LOB.json", Lob);
        WriteContent("templates/crater.json", R"({ "layer": "Projectiles",
            "components": { "DeltaHealth": {}, "TeamTag": {}, "CircleCollider": { "m_radius": 2 } } })");
        StartPeacefully();
    }

    /// Northwards from just behind the leader, with 10 damage.
    Ref<Object> Fire(std::string_view a_template, float a_speed, int a_lives = 1, Vec2 a_aim = {},
                     const Subject& a_by = Leader()) {
        Object& object = Spawn(a_template, {.position = Vec3(At(0, -1), 0)});
        // The speed is handed on as it is, but a lob takes it as its seconds of flight, not as
        // distance per second.
        object.GetComponent<ProjectileBase>()->BeginPlay({{a_aim, 0}, {0, 1}, a_speed, &a_by.GetObject(), a_lives, 10});
        return &object;
    }
};

TEST_F(ProjectileTest, ABulletSparesItsSideAndHurtsAsManyAsItHasLivesEvenInOneStep) {
    for (const float speed : {20.0F, 2000.0F}) {
        StartPeacefully();
        // The farthest comes first, so victims taken in order of creation instead of distance
        // would fail here. From -1, at 2000 a second, the bullet passes the whole row in 0.0045
        // seconds; its 3 lives go to the dummies at 2, 4 and 6, and the one at 8 keeps its 100.
        const std::array row{&Dummy(0, 8), &Dummy(0, 6), &Dummy(0, 4), &Dummy(0, 2)};
        const Ref bullet = Fire(Bullet, speed, 3);
        RunFor(1);
        EXPECT_FALSE(bullet);
        EXPECT_EQ(row[0]->Value(HEALTH), 100) << speed;
        for (int i = 1; i < 4; ++i) EXPECT_EQ(row[i]->Value(HEALTH), 90) << speed;
        EXPECT_EQ(Leader().Value(LIVES), 5);
        EXPECT_THAT(All("spark"), SizeIs(3));
    }
}

TEST_F(ProjectileTest, ABulletIsNotSpentOnAnEnemyThatDiedInTheSameStep) {
    Set(Dummy(0, 3), HEALTH, 10);
    const Subject& behind = Dummy(0, 6);
    // Both bullets fly alike and reach the dummy with 10 health together. The first kills it, and
    // the second must fly on and take 10 from the one behind.
    Fire(Bullet, 20);
    Fire(Bullet, 20);
    RunFor(1);
    EXPECT_EQ(behind.Value(HEALTH), 90);
}

TEST_F(ProjectileTest, ALobLandsAfterItsSecondsOfPlayAndWhatItLeavesHurtsTheOtherSide) {
    const Subject& enemy = Dummy(0, 2.5F);
    const Ref lob = Fire(Lob, 0.8F, 1, At(0, 1.5F));
    RunFor(0.7F);
    EXPECT_THAT(All("AimPoint"), SizeIs(1));
    // Paused time must not count: 0.7 seconds are played, 1 is paused and 0.2 are played, so the
    // 0.8 seconds end only in the last stretch.
    ActionGameMode::SetState(ActionGameMode::EActionState::PAUSED);
    RunFor(1);
    EXPECT_TRUE(lob);

    ActionGameMode::SetState(ActionGameMode::EActionState::RUNNING);
    RunFor(0.2F);
    ASSERT_THAT(All("crater"), SizeIs(1));
    EXPECT_THAT(All("crater")[0]->GetTransform().Position(), Near({At(0, 1.5F), 0}));
    EXPECT_THAT(All("AimPoint"), IsEmpty());
    // The crater lies 1 from the enemy and 1.5 from the leader, both within its radius of 2, so it
    // is the team that spares the leader.
    EXPECT_EQ(enemy.Value(HEALTH), 90);
    EXPECT_EQ(Leader().Value(LIVES), 5);
}

TEST_F(ProjectileTest, LeavesNothingOnceItsInstigatorOrItsSceneIsGone) {
    const Subject& enemy = Dummy(5, 0);
    Fire(Lob, 3, 1, At(0, 0), enemy);
    Kill(enemy);
    RunFor(3.5F);
    EXPECT_THAT(All("crater"), IsEmpty());

    Fire(Lob, 100, 1, At(0, 5));
    Frames();
    // With 100 seconds to fly, the lob is removed by the new level and not by landing, which must
    // not set off its spawn on destruction.
    StartLevel();
    EXPECT_THAT(All("crater"), IsEmpty());
}

TEST_F(ProjectileTest, ACarrierLobsItsChildrenAroundTheAimThroughItsGun) {
    constexpr std::string_view carrier =
        R"({ "components": { "ProjectileMultiSpawn": { "m_spawnMePlease": "P_LOB" }, "TeamTag": {} } })";
    const Listener shots(Leader().MyGun()->e_onShot);
    const Ref fired = Fire(carrier, 5, 1, At(0, 12));
    RunFor(1);
    EXPECT_FALSE(fired);
    EXPECT_EQ(shots.Count(), 5);
    const std::vector lobs = Scenes::FindAll<ProjectileParabolic>();
    ASSERT_THAT(lobs, SizeIs(5));
    for (const ProjectileParabolic* lob : lobs) EXPECT_LE(SqrLength(Vec2(lob->LandingPoint()) - At(0, 12)), 25);
    EXPECT_NE(lobs[0]->LandingPoint(), lobs[1]->LandingPoint());

    Spawn(carrier).GetComponent<ProjectileBase>()->BeginPlay({});
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Unable to get instigator gun")));
}

TEST_F(ProjectileTest, ARowIsLaidInTheDirectionOfFire) {
    Fire(R"({ "components": { "TeamTag": {}, "SpawnObjectsInARow": {},
        "ProjectileSpawnInRowObjects": { "m_spawnMe": "spark", "m_amount": 3, "m_delay": 0.1, "m_step": 2 } } })",
         1);
    RunFor(1);
    const std::vector row = All("spark");
    ASSERT_THAT(row, SizeIs(3));
    // Three objects have two steps of 2 between first and last, hence 4 along the direction of
    // fire.
    EXPECT_THAT(row[2]->GetTransform().Position() - row[0]->GetTransform().Position(), Near({0, 4, 0}));
}

} // namespace
} // namespace Tests
