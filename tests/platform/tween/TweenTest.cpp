/*
 * Runs tweens frame by frame on a test object and checks positions, scales and callback counts at
 * chosen times. The fixture's Slide builds a linear move along x, so an expected position is a
 * plain share of the elapsed time, and Count supplies callbacks that add to one shared counter. A
 * tween belongs to a target and ends with it, and the Tween value converts to false once it has
 * ended. Several tests change the frame rate or time scale before starting a tween, because the
 * result must not depend on where frames fall.
 */
#include "platform/tween/Tween.h"

#include "tests/support/EngineTest.h"
#include "tests/support/Near.h"

namespace Tests {
namespace {

using namespace Platform;

class Bell final : public Component {
public:
    void Ring() { ++*m_rings; }

    // Points at the test's counter and does not own it. It has to be set before a tween can call
    // Ring.
    int* m_rings = nullptr;
};

class TweenTest : public EngineTest {
protected:
    Tween Slide(float a_x, float a_seconds) { return Tween::MoveAxis(m_body, 0, a_x, a_seconds).Ease(EEase::LINEAR); }
    auto Count() {
        return [this] { ++m_calls; };
    }
    float X() const { return m_body.Position().x; }

    // Has to be declared before m_body, which is initialised from it.
    Object& m_object = Object::Create("Body");
    Transform& m_body = m_object.GetTransform();
    int m_calls = 0;
};

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // Relies on OUT_BOUNCE being the last enumerator and on the values having no gaps.
    for (int number = 0; number <= static_cast<int>(EEase::OUT_BOUNCE); ++number) {
        const auto ease = static_cast<EEase>(number);
        // A step of 1/2000 may change the result by 0.04 at most, which leaves room for steep
        // curves but not for a break between two pieces of one.
        for (float step = 0; step < 2000; ++step)
            ASSERT_NEAR(Eased(ease, step / 2000), Eased(ease, (step + 1) / 2000), 0.04F) << EnumName(ease) << step;
        if (EnumName(ease).starts_with("OUT")) EXPECT_GT(Eased(ease, 0.3F), 0.3F) << EnumName(ease);
    }
    // This curve pulls back below its start before it goes forward.
    EXPECT_LT(Eased(EEase::IN_BACK, 0.4F), 0);
}

TEST_F(TweenTest, StartsFromWhereTheDelayLeftItAndEndsOnTimeAtAnyFrameRate) {
    for (const float fps : {20.0F, 60.0F, 144.0F}) {
        m_fps = fps;
        m_calls = 0;
        const Tween tween = Slide(10, 1).Delay(0.5F).OnStart(Count()).OnComplete(Count());
        RunFor(0.25F);
        m_body.SetPosition({2, 0, 0});
        EXPECT_EQ(m_calls, 0);
        RunFor(0.75F);
        // The delay ends at 0.5 s with the body at 2, so at 1 s half of the way is done: 2 + 0.5 *
        // (10 - 2) = 6. A start read at creation would give 5.
        EXPECT_NEAR(X(), 6, 1e-3);
        EXPECT_EQ(m_calls, 1);
        RunFor(0.5F);
        // Compared exactly: the last frame has to set the end value itself, not a sum of small
        // steps.
        EXPECT_EQ(X(), 10);
        EXPECT_EQ(m_calls, 2);
        EXPECT_FALSE(tween);
    }
}

TEST_F(TweenTest, OnlyTheInterfaceMovesDuringAPauseUnlessToldOtherwise) {
    Object& button = Object::Create("Button");
    button.SetInterface(true);
    Time::SetScale(0);
    const Tween world = Slide(1, 0.1F);
    const Tween realWorld = Slide(1, 0.1F).RealTime();
    // Its target belongs to the interface, so this tween runs in real time without being told, and
    // ScaledTime below turns that off.
    const Tween screen = Tween::Scale(button.GetTransform(), Vec3(2), 0.1F);
    const Tween scaledScreen = Tween::Scale(button.GetTransform(), Vec3(2), 0.1F).ScaledTime();
    RunFor(0.2F);
    EXPECT_TRUE(world && scaledScreen);
    EXPECT_FALSE(realWorld || screen);
}

TEST_F(TweenTest, GoesOnWhileInactiveAndDiesWithItsTargetWithoutCompleting) {
    Slide(1, 1).OnComplete(Count());
    m_object.SetActive(false);
    Frames(59);
    EXPECT_GT(X(), 0.9F);
    m_object.Destroy();
    Frames(2);
    EXPECT_EQ(m_calls, 0);
    EXPECT_EQ(Tween::LiveCount(), 0);
}

TEST_F(TweenTest, ACallbackMayDestroyItsTargetAndStartAnyNumberOfTweens) {
    Transform& other = Object::Create("Other").GetTransform();
    Slide(1, 0.1F).OnComplete([&] {
        m_object.DestroyImmediate();
        for (int i = 0; i < 100; ++i) Tween::Move(other, Vec3(1), 0).OnComplete(Count());
    });
    // Shares the target and the end time of the slide above, so it is due in the very frame in
    // which that callback destroys the target.
    Slide(1, 0.1F).OnComplete([] { ADD_FAILURE() << "Completed on a destroyed target"; });
    Frames(6);
    // Tweens started in a callback wait for the next frame, even with a duration of 0. The hundred
    // of them also make the set of live tweens grow while it is being updated.
    EXPECT_EQ(m_calls, 0);
    Frames();
    EXPECT_EQ(m_calls, 100);
}

TEST_F(TweenTest, ACompletionIsSkippedOnceItsOwnerIsGone) {
    Bell& kept = Object::Create("Kept").AddComponent<Bell>();
    Bell& gone = Object::Create("Gone").AddComponent<Bell>();
    for (Bell* bell : {&kept, &gone}) {
        bell->m_rings = &m_calls;
        Slide(1, 0.1F).OnComplete(bell, &Bell::Ring);
    }
    // Both slides move m_body, which lives on. What ends here is the owner of one callback, so
    // just one ring arrives.
    gone.GetObject().Destroy();
    RunFor(0.2F);
    EXPECT_EQ(m_calls, 1);
}

TEST_F(TweenTest, KillAllEndsOnlyTheTweensOfThatTargetWhereTheyStand) {
    Color shown;
    const Color red{1, 0, 0, 1};
    // The target is the Bell component, not the transform, so KillAll(m_body) leaves this tween
    // running although both sit on one object.
    Tween::Value(m_object.AddComponent<Bell>(), Color{}, red, 1, [&](Color a_color) { shown = a_color; });
    Slide(1, 1).OnComplete(Count());
    // Still in its delay when KillAll comes at 0.5 s, so it must never begin.
    Slide(5, 1).Delay(0.6F).OnComplete(Count());
    RunFor(0.5F);
    Tween::KillAll(m_body);
    RunFor(2);
    EXPECT_NEAR(X(), 0.5F, 1e-3);
    EXPECT_EQ(m_calls, 0);
    EXPECT_EQ(shown, red);
}

TEST_F(TweenTest, ALocalMoveFollowsANewParent) {
    Object& carrier = Object::Create("Carrier");
    Tween::LocalMove(m_body, {0, 0, -1}, 0.5F).Delay(0.25F);
    // The parent changes during the delay. The end value stays local, so with the carrier at (7,
    // 3, 0) the body ends at (7, 3, -1).
    m_object.SetParent(&carrier);
    RunFor(0.5F);
    carrier.GetTransform().SetPosition({7, 3, 0});
    RunFor(0.5F);
    EXPECT_THAT(m_body.Position(), Near({7, 3, -1}));
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
    struct Case {
        ELoop loop;
        float inSecondPass;
        float atEnd;
    };
    // At 1.25 s the second pass is a quarter done: RESTART is at 0.25 * 4 = 1, YOYO is on its way
    // back at 4 - 1 = 3.
    for (const auto [loop, inSecondPass, atEnd] : {Case{ELoop::RESTART, 1, 4}, Case{ELoop::YOYO, 3, 0}}) {
        m_body.SetPosition(Vec3(0));
        Slide(4, 1).Loop(2, loop);
        RunFor(1.25F);
        EXPECT_NEAR(X(), inSecondPass, 1e-3);
        RunFor(1);
        EXPECT_EQ(X(), atEnd);
    }
}

TEST_F(TweenTest, ASequenceCarriesTimeFromStepToStepOnItsOwnClock) {
    m_fps = 20;
    Time::SetScale(0);
    // The first step ends at 0.125 s, between the frames at 0.10 and 0.15. The 0.025 s left over
    // goes to the second step, which is therefore half done at 0.25 s, at x = 0.5; starting it on
    // the frame would give 0.6.
    Tween::Sequence(m_body, {Slide(1, 0.125F).OnComplete(Count()), Slide(0, 0.25F)}).RealTime().OnComplete(Count());
    RunFor(0.25F);
    EXPECT_NEAR(X(), 0.5F, 1e-3);
    EXPECT_EQ(m_calls, 1);
    RunFor(0.15F);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(m_calls, 2);
}

TEST_F(TweenTest, ASequenceThatIsKilledOrLosesItsTargetTakesItsStepsAlong) {
    Object& owner = Object::Create("Owner");
    Tween::Sequence(owner.GetTransform(), {Slide(1, 1), Slide(2, 1)});
    Tween::Sequence(m_body, {Slide(1, 1), Slide(2, 1)}).Kill();
    owner.Destroy();
    Frames();
    EXPECT_EQ(Tween::LiveCount(), 0);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, OverlappingPunchesSwellAndLeaveTheScaleAsItWas) {
    m_body.SetLocalScale(Vec3(2));
    float largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Punches start on frames 0, 4, 8, 12 and 16 and last 15 frames at 60 per second, so they
        // overlap. The peak must still be 2 + 0.25 and not a sum of several.
        if (frame < 20 && frame % 4 == 0) Tween::PunchScale(m_body, Vec3(0.25F), 0.25F, 1).OnComplete(Count());
        Frames();
        largest = std::max(largest, m_body.LocalScale().x);
    }
    EXPECT_NEAR(largest, 2.25F, 0.01F);
    EXPECT_EQ(m_body.LocalScale(), Vec3(2));
    EXPECT_EQ(m_calls, 5);
}

TEST_F(TweenTest, APunchSettlesOnAScaleThatWasSetWhileItRan) {
    Tween::PunchScale(m_body, Vec3(0.25F), 0.5F);
    Tween::Scale(m_body, Vec3(3), 0.2F);
    RunFor(0.6F);
    EXPECT_EQ(m_body.LocalScale(), Vec3(3));
}

TEST_F(TweenTest, APathPassesItsPointsAtAnEvenSpeed) {
    const Vec3 top{2, 0, -3};
    Tween::Path(m_body, {Vec3(0), top, {12, 0, 0}}, 2).Ease(EEase::LINEAR);
    float nearestToTop = 100;
    std::vector<float> steps;
    for (int frame = 0; frame < 120; ++frame) {
        const Vec3 before = m_body.Position();
        Frames();
        steps.push_back(glm::distance(before, m_body.Position()));
        nearestToTop = std::min(nearestToTop, glm::distance(top, m_body.Position()));
    }
    // The path is at least 3.61 + 10.44 = 14.05 long, so a frame covers about 0.117, and the
    // nearest frame can miss the point by half of that.
    EXPECT_LT(nearestToTop, 0.07F);
    EXPECT_LT(std::ranges::max(steps) / std::ranges::min(steps), 1.25F);
    EXPECT_EQ(m_body.Position(), Vec3(12, 0, 0));
}

TEST_F(TweenTest, APathOfNoLengthStillTakesItsTime) {
    // Equal points give a length of 0, which must neither end the tween early nor spoil the
    // position.
    const Tween tween = Tween::Path(m_body, {Vec3(1), Vec3(1), Vec3(1)}, 1);
    RunFor(0.5F);
    EXPECT_TRUE(tween);
    EXPECT_THAT(m_body.Position(), Near(Vec3(1)));
}

TEST_F(TweenTest, AWaitingTaskGoesOnWhetherTheTweenCompletesOrIsKilled) {
    const Tween endless = Slide(1, 0.1F).Loop(Tween::Forever);
    const TaskHandle forEndless = m_object.StartTask(endless.Ended());
    const TaskHandle forShort = m_object.StartTask(Slide(1, 0.1F).Ended());
    RunFor(1);
    EXPECT_FALSE(forShort);
    EXPECT_TRUE(forEndless);
    endless.Kill();
    // The waiting task notices the kill when the next frame runs it.
    Frames();
    EXPECT_FALSE(forEndless);
}

} // namespace
} // namespace Tests
