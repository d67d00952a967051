/*
 * Tests how a gun picks its target and weapon, spends and reloads its rounds, and times its shots.
 * The level is already running with all guns off when a test begins, so enemies and attributes can
 * be staged before `OpenFire`. From then on time is run forward, and listeners on the gun and the
 * leader record what happens. Health lost by the dummies tells who was hit and how often.
 */
#include "game/combat/projectiles/ProjectileBulletLike.h"
#include "tests/game/combat/CombatTest.h"

namespace Tests {
namespace {

using EWeapon = EquipmentData::EType;

/// The leader has a pistol (10 damage, range 7, 4 rounds, half a second apart, reloaded in 1) and a bat (15, range 2).
class GunTest : public CombatTest {
protected:
    GunTest() { StartPeacefully(); }

    // Looked up at each call, so it stays right after a restart of the level has replaced the
    // leader.
    static Gun& TheGun() { return *Leader().MyGun(); }
    /// Also aims at once.
    static void OpenFire() { TheGun().SetEnabled(true); }

    void UntilShots(int a_count) {
        // The count begins with the call: `UntilShots(3)` followed by `UntilShots(1)` ends at the
        // fourth shot.
        const Listener shots(TheGun().e_onShot);
        Until([&] { return shots.Count() >= a_count; }, 5);
    }
};

TEST_F(GunTest, AimsAtTheNearestLivingEnemyInRangeAndTheFirstOfTwoEquals) {
    // The range of 7 includes its limit: -7 can be hit, 7.05 cannot. The two at a distance of 4
    // are told apart by the order in which they were spawned.
    const Subject& beyond = Dummy(0, 7.05F);
    const Subject& atTheLimit = Dummy(0, -7);
    const Subject& first = Dummy(4, 0);
    const Subject& second = Dummy(-4, 0);
    float sqrDistance = 0;
    for (const Subject* expected : {&first, &second, &atTheLimit}) {
        EXPECT_EQ(TheGun().GetNearestEnemyInRange(sqrDistance), expected->GetHealth());
        // Each kill uncovers the next best target, and after three only the one out of range is
        // left.
        Kill(*expected);
    }
    EXPECT_EQ(TheGun().GetNearestEnemyInRange(sqrDistance), nullptr);

    Set(Leader(), RANGE, 12);
    MoveUnit(beyond, At(0, 11));
    Frames(2);
    EXPECT_EQ(TheGun().GetNearestEnemyInRange(sqrDistance), beyond.GetHealth());
}

TEST_F(GunTest, TakesTheMeleeWeaponWithinItsReachAndTheRangedOneBeyond) {
    const Subject& enemy = Dummy(2, 0);
    OpenFire();
    EXPECT_EQ(TheGun().Type(), EWeapon::GUN_MELEE);
    // The bat still serves at exactly 2, so a hundredth more is enough to change weapons. The gun
    // needs a moment of play to notice.
    MoveUnit(enemy, At(2.01F, 0));
    RunFor(0.3F);
    EXPECT_EQ(TheGun().Type(), EWeapon::GUN_RANGE);
}

TEST_F(GunTest, ASwingHitsEveryoneInFrontWithinReach) {
    const Subject& target = Dummy(1.2F, 0);
    // The swing faces the nearest enemy, along the x axis. A hundredth in front of the leader is
    // enough to be hit, while 0 counts as beside it and is spared, though both are 1.8 away.
    const Subject& nearlyAbreast = Dummy(0.01F, 1.8F);
    const Subject& abreast = Dummy(0, -1.8F);
    const Subject& outOfReach = Dummy(2.6F, 0);
    OpenFire();
    UntilShots(1);
    EXPECT_EQ(target.Value(HEALTH), 85);
    EXPECT_EQ(nearlyAbreast.Value(HEALTH), 85);
    EXPECT_EQ(abreast.Value(HEALTH), 100);
    EXPECT_EQ(outOfReach.Value(HEALTH), 100);
}

TEST_F(GunTest, EmptiesItsMagazineBeforeItReloads) {
    const Subject& enemy = Dummy(5, 0);
    int emptied = 0;
    const Listener events(Leader().e_onSomeEvent,
                          [&](Subject&, ESomeEvents a_event) { emptied += a_event == ESomeEvents::AMMO_EMPTY; });
    std::vector<int> ammo;
    const Listener updates(TheGun().e_onAmmoUpdate, [&](int a_ammo) { ammo.push_back(a_ammo); });
    const Listener reloads(TheGun().ReloadTimer()->e_onTimerStateChange);
    OpenFire();
    UntilShots(3);
    EXPECT_EQ(reloads.Count(), 0);
    UntilShots(1);
    EXPECT_EQ(emptied, 1);
    // The reload takes 1 second, so no fifth shot falls into this time, while the last bullet has
    // time to arrive: 100 - 4 * 10 = 60.
    RunFor(0.9F);
    EXPECT_EQ(enemy.Value(HEALTH), 60);
    UntilShots(1);
    // The magazine goes down to 0, jumps to 4 in one step, and the next shot leaves 3.
    EXPECT_THAT(ammo, ElementsAre(3, 2, 1, 0, 4, 3));
}

TEST_F(GunTest, TopsUpWhileItHasNoTarget) {
    TheGun().AmmoDelta(-1);
    OpenFire();
    // No enemy is there, so the one missing round is replaced after the reload time of 1 second
    // without a shot.
    RunFor(1.1F);
    EXPECT_EQ(TheGun().Ammo(), 4);
}

TEST_F(GunTest, ACritNeedsAPositiveChanceAndKeepsItsFlagWithoutAMultiplier) {
    struct Case {
        float chance, multiplier, damage;
        EPayloadFlags flags;
    };
    Set(Leader(), DAMAGE, 2);
    // General and ranged damage add up to 2 + 10 = 12. A multiplier of 250 is a percentage, 12 *
    // 2.5 = 30, and one of 0 leaves the 12 while the hit still counts as a crit.
    for (const Case& each : {Case{0, 200, 12, EPayloadFlags::NONE}, Case{100, 250, 30, EPayloadFlags::CRIT},
                             Case{100, 0, 12, EPayloadFlags::CRIT}}) {
        Set(Leader(), CRIT_CHANCE, each.chance);
        Set(Leader(), CRIT_DAMAGE_MF, each.multiplier);
        // Many rolls are needed at the ends of the scale, where a chance of 0 or 100 must not fail
        // even once.
        for (int roll = 0; roll < 1000; ++roll) {
            EPayloadFlags flags{};
            ASSERT_EQ(TheGun().GetDamage(flags), each.damage);
            ASSERT_EQ(flags, each.flags);
        }
    }
}

TEST_F(GunTest, AVolleyFollowsItsDelaysAndAnglesForOneRound) {
    Dummy(0, 6.5F);
    TheGun().CurrentShotData->shotDelayAndAngle = {{0, 0}, {0, 15}, {0.2F, -15}};
    std::vector<std::pair<float, Vec2>> launches;
    float clock = 0;
    const Listener shots(TheGun().e_onShot, [&](Gun&) {
        // The bullet just launched is the last in the list, so its velocity belongs to this shot.
        launches.emplace_back(clock, Scenes::FindAll<ProjectileBulletLike>().back()->Velocity());
    });
    OpenFire();
    // The clock moves with the frames, so shots of one frame carry exactly equal times, which the
    // comparison below relies on.
    for (; clock < 0.7F; clock += 1 / m_fps) Frames();
    ASSERT_THAT(launches, SizeIs(3));

    // Three bullets cost a single round, 4 - 1 = 3.
    EXPECT_EQ(TheGun().Ammo(), 3);
    EXPECT_EQ(launches[1].first, launches[0].first);
    EXPECT_NEAR(launches[2].first - launches[0].first, 0.2F, 0.04F);
    EXPECT_NEAR(SqrLength(launches[0].second), 20 * 20, 0.1F);
    EXPECT_NEAR(SignedAngle(launches[0].second, launches[1].second), 15, 1);
    EXPECT_NEAR(SignedAngle(launches[0].second, launches[2].second), -15, 5);
}

TEST_F(GunTest, AVolleyWithoutShotDataIsAnErrorAndDoesNotJamTheGun) {
    Dummy(5, 0);
    TheGun().CurrentShotData.reset();
    OpenFire();
    // A volley that cannot be fired still uses its round, so going from 4 to 2 means two attempts,
    // with one error each.
    Until([] { return TheGun().Ammo() == 2; });
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("invalid shot data"), HasSubstr("invalid shot data")));
}

TEST_F(GunTest, HoldsItsFireWhileTheGameIsPaused) {
    // Within the reach of the bat, where a running game would see an attack at once.
    Dummy(1.5F, 0);
    const Listener attacks(Leader().e_onSomeEvent);
    ActionGameMode::SetState(ActionGameMode::EActionState::PAUSED);
    OpenFire();
    RunFor(1);
    EXPECT_EQ(attacks.Count(), 0);
}

TEST_F(GunTest, AttacksAsOftenAtAnyFrameRate) {
    struct Case {
        float distance, cooldown, magazine;
    };
    // The dummy at 1.5 is fought with the bat, the others with the pistol. At 20 frames a second a
    // cooldown of 0.06 spans 1.2 frames: rounding it up to two frames per shot would give 200
    // shots in 20 seconds instead of about 333.
    for (const auto [distance, cooldown, magazine] :
         {Case{5, 0.06F, 1000}, Case{5, 0.17F, 16}, Case{5, 0.5F, 4}, Case{1.5F, 0.38F, 1}}) {
        std::vector<double> counts;
        for (const float fps : {60.0F, 20.0F, 144.0F}) {
            m_fps = fps;
            StartPeacefully();
            // The target has to outlast 20 seconds of fire, or the count would stop at its death.
            Set(Dummy(distance, 0), HEALTH, 1e6F);
            Set(Leader(), RANGE_COOLDOWN, cooldown);
            Set(Leader(), MELEE_COOLDOWN, cooldown);
            Set(Leader(), AMMO, magazine);
            const Listener shots(TheGun().e_onShot);
            OpenFire();
            RunFor(20);
            counts.push_back(shots.Count());
        }
        // The count at 60 frames a second is the measure. If it is 50, the others may lie 1 + 0.04
        // * 50 = 3 to either side.
        EXPECT_THAT(counts, Each(testing::DoubleNear(counts[0], 1 + 0.04 * counts[0]))) << "cooldown " << cooldown;
        // Three counts of zero would agree as well, so a real number of shots is asked for.
        EXPECT_GT(counts[0], 20);
    }
}

} // namespace
} // namespace Tests
