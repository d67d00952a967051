/*
 * Pins down when coroutine tasks start, how long their waits last and what ends them. The tests
 * hand the coroutines of a small component to an owner, let frames pass and read its counter,
 * which tells how far a coroutine got. Where tasks should be over, the number of live ones must be
 * back at zero.
 */
#include "tests/support/EngineTest.h"

namespace Tests {
namespace {

using namespace Platform;

struct Worker final : Component {
    Task<int> Answer() {
        co_await NextFrame();
        co_return 42;
    }

    Task<> Ask() { count = co_await Answer(); }

    Task<> Tick(Wait a_wait) {
        // The count rises after a wait has ended, so starting the task adds nothing.
        for (;; ++count) co_await a_wait;
    }

    /// Acts in the middle of its run, and counts the steps that it still takes.
    Task<> ActThenGoOn(std::function<void()> a_act) {
        // Lives in the coroutine's own frame. Reading it after a_act shows that the frame still
        // stands, even if the act has ended the task.
        const auto local = std::make_shared<int>(1);
        co_await NextFrame();
        a_act();
        count += *local;
        co_await NextFrame();
        count += *local;
    }

    Task<> Nothing() {
        ++count;
        co_return;
    }

    int count = 0;
};

class Tasks : public EngineTest {
protected:
    static Worker& NewWorker() { return Object::Create("Worker").AddComponent<Worker>(); }
};

TEST_F(Tasks, BeginInsideTheStartingCallAndPassResultsUp) {
    Worker& worker = NewWorker();
    // Nothing has no wait, so it is over before StartTask returns and its handle is already false.
    EXPECT_FALSE(worker.StartTask(worker.Nothing()));
    EXPECT_EQ(worker.count, 1);

    const TaskHandle asking = worker.StartTask(worker.Ask());
    EXPECT_TRUE(asking);
    Frames();
    EXPECT_EQ(worker.count, 42);
    EXPECT_FALSE(asking);
    EXPECT_EQ(TaskOwner::LiveTaskCount(), 0);
}

TEST_F(Tasks, KeepTheirPeriodAtEveryFrameRate) {
    for (const float fps : {20.0F, 60.0F, 144.0F}) {
        m_fps = fps;
        Worker& worker = NewWorker();
        // Ten seconds hold 76 whole periods of 0.13. Waits rounded up to a frame would last 0.15
        // at 20 fps and give 66, so the time left over has to carry into the next wait.
        worker.StartTask(worker.Tick(Seconds(0.13F)));
        RunFor(10);
        EXPECT_EQ(worker.count, 76) << fps;
    }
}

TEST_F(Tasks, StandWhilePausedOnlyIfTheyWaitInScaledTime) {
    Time::SetScale(0);
    const std::pair<Wait, int> cases[] = {
        {Seconds(0), 0}, {Seconds(0.1F), 0}, {RealSeconds(0.5F), 2}, {NextFrame(), 60}, {LoadTime(), 60}};
    for (const auto& [wait, ticks] : cases) {
        Worker& worker = NewWorker();
        worker.StartTask(worker.Tick(wait));
        RunFor(1);
        EXPECT_EQ(worker.count, ticks);
    }
}

TEST_F(Tasks, OutliveDeactivationUnlikeRoutines) {
    Object& parent = Object::Create("Parent");
    Worker& worker = NewWorker();
    worker.GetObject().SetParent(&parent);
    const TaskHandle routine = worker.StartRoutine(worker.Tick(NextFrame()));
    const TaskHandle task = worker.StartTask(worker.Tick(NextFrame()));

    // Disabling the component does not end the routine; the inactive parent does.
    worker.SetEnabled(false);
    EXPECT_TRUE(routine);
    parent.SetActive(false);
    EXPECT_FALSE(routine);
    EXPECT_FALSE(worker.StartRoutine(worker.Tick(NextFrame())));
    EXPECT_TRUE(task);
    parent.Destroy();
    EXPECT_FALSE(task);
    EXPECT_FALSE(worker.StartTask(worker.Tick(NextFrame())));
}

TEST_F(Tasks, ThatEndThemselvesRunToTheirNextWaitAndNoFurther) {
    TaskHandle handle;
    std::unique_ptr<TaskOwner> plainOwner;
    Ref<Object> owner;
    const std::function<void()> acts[] = {[&] { handle.Stop(); }, [&] { owner->Destroy(); },
                                          [&] { owner->DestroyImmediate(); }, [&] { plainOwner.reset(); }};
    for (const auto& act : acts) {
        Worker& worker = NewWorker();
        owner = &Object::Create("Owner");
        plainOwner = std::make_unique<TaskOwner>();
        // The last act destroys the plain owner, so there that one must own the task.
        handle = (&act == &acts[3] ? *plainOwner : *owner).StartTask(worker.ActThenGoOn(act));
        Frames(3);
        EXPECT_EQ(worker.count, 1);
        EXPECT_EQ(TaskOwner::LiveTaskCount(), 0);
    }
}

TEST_F(Tasks, MayStopOneThatIsDueInTheSameFrame) {
    Worker& first = NewWorker();
    Worker& second = NewWorker();
    // Both are due in the next frame. The first has to stop the second before Answer can bring its
    // 42.
    first.StartTask(first.ActThenGoOn([&] { second.StopTasks(); }));
    second.StartTask(second.Ask());
    Frames(3);
    EXPECT_EQ(second.count, 0);
}

} // namespace
} // namespace Tests
