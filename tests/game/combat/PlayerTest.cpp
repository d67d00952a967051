/*
 * Follows what the player does and sees: steering, revival, levels and ability offers, the hint
 * arrow and the camera. Input goes in as held keys or a tapped button, then time runs, and the
 * leader's position, the controller's state or the scene is compared. The fixture does not start
 * the level by itself, because some tests must first choose its content. Movement is measured at
 * several frame rates.
 */
#include "game/combat/camera/CameraController.h"
#include "game/combat/camera/CameraFOVPlayerMovement.h"
#include "game/combat/movement/Move.h"
#include "game/combat/player/PlayerUnitHintArrow.h"
#include "platform/camera/CameraNoise.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/input/Input.h"
#include "tests/game/combat/CombatTest.h"

namespace Tests {
namespace {

using Keys = std::vector<EKey>;

class PlayerTest : public CombatTest {
protected:
    static PlayerController& Player() { return *Mode().PController; }
    // Experience is an item in the store, so levels are gained by the controller's answer to the
    // store's change.
    static void AddExperience(int a_amount) { Mode().Store->Add({"HIDDEN", "XP", a_amount}); }

    /// How far the leader gets while the keys are held.
    Vec3 Walk(const Keys& a_keys, float a_seconds) {
        const Vec3 start = Leader().GetTransform().Position();
        for (const EKey key : a_keys) Input::Get().SetKey(key, true);
        RunFor(a_seconds);
        // All keys go up together, and the two frames after it let the leader come to rest, so the
        // next walk begins from a standstill.
        Input::Get().ReleaseAll();
        Frames(2);
        return Leader().GetTransform().Position() - start;
    }
};

TEST_F(PlayerTest, KeysSteerAtTheLeadersSpeedAtAnyFrameRate) {
    using enum EKey;
    StartPeacefully();
    const Listener flags(Leader().GetMove()->e_onMoveFlagChange);
    for (const float fps : {20.0F, 60.0F, 144.0F}) {
        m_fps = fps;
        MoveUnit(Leader(), {0, 0});
        // The speed is 5, so two seconds make 10. At 20 frames a second one frame covers 0.25, and
        // a single frame too many would break the tolerance of 0.05.
        EXPECT_THAT(Walk({D}, 2), Near({10, 0, 0}, 0.05F)) << fps;
        // Opposite keys do not cancel out: `A` and `W` win. The diagonal keeps the speed of 5, so
        // each axis gets 5 / sqrt(2) = 3.536.
        EXPECT_THAT(Walk({A, D, W, S}, 1), Near({-3.536F, 3.536F, 0}, 0.05F)) << fps;
    }
    // Three rates, two walks each, and one change at the start and one at the stop of a walk.
    EXPECT_EQ(flags.Count(), 3 * 2 * 2);
}

TEST_F(PlayerTest, TheLeaderSlidesAlongAWallAndStopsInACorner) {
    for (const float fps : {20.0F, 144.0F}) {
        m_fps = fps;
        StartPeacefully();
        MoveUnit(Leader(), {0, -19});
        const Vec3 slid = Walk({EKey::S, EKey::D}, 2);
        // Unhindered, both axes would change by 2 * 3.536 = 7.07. The wall takes the downward part
        // and leaves the sideways part whole.
        EXPECT_GT(slid.x, 6.9F) << fps;
        EXPECT_GT(slid.y, -1) << fps;
        Walk({EKey::S, EKey::D}, 5);
        EXPECT_THAT(Leader().GetTransform().Position(), Near({19.7F, -19.7F, 0}, 0.3F)) << fps;
    }
}

TEST_F(PlayerTest, ADeadLeaderStandsUntilItIsRevivedWithItsWeapon) {
    StartLevel();
    const Listener answers(Player().e_onPlayerReviveResult, [](bool a_revived) { EXPECT_TRUE(a_revived); });
    Kill(Leader());
    // With the game set to running, a leader that stands still does so because it is dead and not
    // because of a pause.
    ActionGameMode::SetState(ActionGameMode::EActionState::RUNNING);
    EXPECT_THAT(Walk({EKey::D}, 1), Near(Vec3(0)));

    Tap("ReviveYes");
    // The answer comes some time after the tap, and the leader may be examined only then.
    Until([&] { return answers.Count() == 1; });
    EXPECT_EQ(Leader().Value(LIVES), 5);
    EXPECT_EQ(Leader().MyGun()->Type(), EquipmentData::EType::GUN_RANGE);
    EXPECT_GT(Walk({EKey::D}, 1).x, 4);
}

TEST_F(PlayerTest, EachChangeOfExperienceGainsOneLevelAtMost) {
    StartPeacefully();
    // Drops the handlers that are already attached, so an offer reaches only the listener below.
    Player().e_onNewLevel.Clear();
    const Listener offers(Player().e_onNewLevel,
                          [](Vec4, const AbilityIds& a_offer, const AbilityIds&) { EXPECT_GE(a_offer.size(), 3U); });
    const Listener events(TheSquad().e_onSubjectSomeEvent);
    // The totals are 999, 1000, 6000 and 6001. The jump to 6000 gains one level only, and the next
    // one waits for another change, even of a single point.
    for (const auto [gain, level] : {std::pair{999, 0}, {1, 1}, {5000, 2}, {1, 3}}) {
        AddExperience(gain);
        EXPECT_EQ(Player().Level(), level);
    }
    EXPECT_EQ(offers.Count(), 3);
    // Each addition raises an event, whether or not it brings a level.
    EXPECT_EQ(events.Count(), 4);
    EXPECT_EQ(Player().CurrentLevelProgress(), Vec4(3, 3000, 6001, 4000));
}

TEST_F(PlayerTest, TheOfferTakesBegunTreesFirstAndIsEmptyWithFewerThanThreeLeft) {
    UseLevel(R"("availableAbilityTrees": ["T_SURVIVAL", "T_BLADES", "T_BARRAGE", "T_FIREPOWER"])");
    StartPeacefully();
    EXPECT_THAT(Player().GetAbilitiesToSelectFrom(), ElementsAre("A_LIGHT_FEET", "A_WHETSTONE", "A_DOUBLE_TAP"));
    Player().ApplyAbility("A_HOT_LEAD");
    // The tree begun with `A_HOT_LEAD` moves to the front with its next ability, and
    // `A_DOUBLE_TAP` falls out of the three places.
    EXPECT_THAT(Player().GetAbilitiesToSelectFrom(), ElementsAre("A_BIG_GUNS", "A_LIGHT_FEET", "A_WHETSTONE"));
    Player().ApplyAbility("A_BIG_GUNS");
    Player().ApplyAbility("A_WHETSTONE");
    // A short offer is not filled up or cut down: it is empty, and an error is reported.
    EXPECT_THAT(Player().GetAbilitiesToSelectFrom(), IsEmpty());
    EXPECT_THAT(Errors(), SizeIs(1));
}

TEST_F(PlayerTest, TheHintArrowPointsAtTheQuestAndHidesOnArrival) {
    UseLevel(R"("items": ["ROOM:R_FIELD:1", "QUEST:BOMB:1"])");
    StartPeacefully();
    Until([] { return Scenes::Find<PlayerUnitHintArrow>() != nullptr; }, 5);
    Frames();
    const Object& arrow = Named("HintArrow/Pivot");
    const Vec2 goal = TheRoom().GetQuestPoint("BOMB_POINT")->Position2D();
    EXPECT_TRUE(arrow.IsActive());
    // The pivot's up axis is the direction of the arrow, compared with the unit vector from the
    // leader to the goal.
    EXPECT_THAT(arrow.GetTransform().Up(), Near({Normalized(goal - At(0, 0)), 0}, 0.01F));
    MoveUnit(Leader(), goal);
    Frames();
    EXPECT_FALSE(arrow.IsActive());
}

TEST_F(PlayerTest, TheCameraWidensOnTheMoveHintsForAWhileAndShakesOnceAtATime) {
    StartPeacefully();
    CameraController& camera = *Mode().CamController;
    const auto& follow = Get<VirtualCamera>("Camera/Follow");
    const auto& hint = Get<VirtualCamera>("Camera/Hint");
    const float idle = follow.GetLens().fieldOfView;
    // The range of the widening is fixed here, so the result does not depend on the values in the
    // content. One second is enough to cross it either way.
    camera.GetComponent<CameraFOVPlayerMovement>()->SetValues(idle, idle + 0.5F);
    Input::Get().SetKey(EKey::W, true);
    RunFor(1);
    EXPECT_FLOAT_EQ(follow.GetLens().fieldOfView, idle + 0.5F);
    Input::Get().ReleaseAll();
    RunFor(1);
    EXPECT_FLOAT_EQ(follow.GetLens().fieldOfView, idle);

    const auto& noise = Get<CameraNoise>("Camera/Follow");
    camera.ShakeRequest({At(100, 0), 0}, 1);
    // A request from 100 away is too far to shake the camera.
    EXPECT_FALSE(noise.IsEnabled());
    camera.ShakeRequest({At(0, 0), 0}, 0.5F);
    // A shake is under way, so this one is ignored. If it replaced the first, the noise would
    // still be on after 0.6 seconds.
    camera.Shake(5);
    EXPECT_TRUE(noise.IsEnabled());
    RunFor(0.6F);
    EXPECT_FALSE(noise.IsEnabled());

    camera.HintOn(TheRoom().GetQuestPoint("BOMB_POINT"));
    EXPECT_GT(hint.Priority(), follow.Priority());
    // The hint outranks the following camera for about two seconds and then gives way by itself.
    RunFor(2.1F);
    EXPECT_LT(hint.Priority(), follow.Priority());
}

} // namespace
} // namespace Tests
