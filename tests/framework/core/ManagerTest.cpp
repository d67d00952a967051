/*
 * Follows singleton managers from first use to destruction, the loading of Configs, and a
 * component that ticks through a coroutine. Keeper and Ticker are minimal subclasses that expose
 * the base classes' hooks as a flag, an event and a counter. Loads and delayed destruction need
 * Frames before their results can be checked, and the ticking tests move time with RunFor.
 */
#include "framework/core/AManager.h"

#include "framework/core/WithTickingCoroutine.h"
#include "platform/scene/Scenes.h"
#include "tests/support/FrameworkTest.h"

namespace Tests {
namespace {

using namespace Corvel;

class Keeper final : public AManager<Keeper> {
public:
    // Starts as true, so reading false proves that Init ran and that the manager was not yet
    // registered then.
    bool existedDuringInit = true;
    Event<> e_onDestroyed;

private:
    void Init() override { existedDuringInit = Exist(); }
    void OnDestroyRoutine() override { e_onDestroyed.Raise(); }

    AUTHORED_FIELDS(Keeper, AManager<Keeper>)
};

/// Keeps what a configuration load said.
Task<> Load(std::string a_path, std::shared_ptr<std::optional<std::string>> o_problem) {
    *o_problem = co_await Configs::Load(std::move(a_path));
}

class Ticker final : public WithTickingCoroutine {
public:
    int ticks = 0;

private:
    void TickRoutine() override { ++ticks; }
};

using Manager = FrameworkTest;

TEST_F(Manager, IsMadeOnceOnFirstUseAndInitialisedBeforeItIsRegistered) {
    // Attached before the first I(), which raises the event; subscribing does not create the
    // manager.
    const Listener initialised(Keeper::OnInitComplete());
    EXPECT_FALSE(Keeper::Exist());

    const Keeper& keeper = Keeper::I();
    EXPECT_EQ(&Keeper::I(), &keeper);
    EXPECT_EQ(keeper.GetObject().Name(), "Keeper");
    EXPECT_FALSE(keeper.existedDuringInit);
    EXPECT_EQ(initialised.Count(), 1);

    // Takes effect without a frame in between, and the old reference can still be asked whether it
    // is destroyed.
    Keeper::Destroy(false);
    EXPECT_FALSE(Keeper::Exist());
    EXPECT_TRUE(keeper.IsDestroyed());
}

TEST_F(Manager, RefusesASecondOneWhichStillRunsItsDestroyHook) {
    const Keeper& first = Keeper::I();
    // The duplicate is destroyed later than Make, so its event can still be listened to. Its hook
    // runs too, so OnDestroyRoutine must not assume it belongs to the registered instance.
    const Listener destroyed(Make<Keeper>().e_onDestroyed);
    Frames();

    EXPECT_THAT(Errors(), ElementsAre("Two singletons at a time!"));
    EXPECT_EQ(destroyed.Count(), 1);
    EXPECT_EQ(Keeper::Find(), &first);
}

TEST_F(Manager, EndsWithItsSceneUnlessItSurvivesLoads) {
    WriteContent("scenes/Next.json", "{}");
    Keeper::Create();
    Configs::Create();
    Scenes::Load("Next");
    Frames();
    EXPECT_FALSE(Keeper::Exist());
    EXPECT_TRUE(Configs::Exist());

    // Configs outlives a scene load but not a restart.
    Restart();
    EXPECT_FALSE(Configs::Exist());
}

TEST_F(Manager, ConfigsLoadOnceAndABadTemplateLeavesNoneAndSaysWhy) {
    WriteContent("templates/broken.json", R"({"components": {"Configs": {)");
    WriteContent("templates/empty.json", "{}");
    for (const auto& [address, says] : {std::pair{"missing", "\"missing\""},
                                        {"broken", "broken.json"},
                                        {"empty", "empty carries no configuration"}}) {
        // The task may finish after this statement, so it shares ownership of the result and takes
        // the path by value. It starts empty here, so text proves that the load reported.
        const auto problem = std::make_shared<std::optional<std::string>>();
        Scenes::Owner().StartTask(Load(address, problem));
        Frames();
        EXPECT_FALSE(Configs::Exist());
        EXPECT_THAT(*problem, Optional(HasSubstr(says)));
    }
    EXPECT_THAT(Errors(), IsEmpty()) << "the caller says it";

    WriteContent("templates/root.json", R"({"components": {"Configs": {}}})");
    // Filled in advance: an empty result then proves success, not a load that never ran.
    const auto problem = std::make_shared<std::optional<std::string>>("not yet");
    Scenes::Owner().StartTask(Load("root", problem));
    Frames();
    EXPECT_TRUE(Configs::Exist());
    EXPECT_EQ(*problem, std::nullopt);
    // Once Configs exists, a further load leaves StartTask nothing to keep running.
    EXPECT_FALSE(Scenes::Owner().StartTask(Configs::Load("root")));
}

using Ticking = FrameworkTest;

TEST_F(Ticking, ComesAfterTheDelayThenEveryPeriodOfScaledTime) {
    auto& ticker = Make<Ticker>();
    ticker.ToggleTickCoroutine(true, 0.5F);
    // Refused with an error, and its zero delay must not replace the 0.5 s: there is still no tick
    // at 0.4 s.
    ticker.ToggleTickCoroutine(true, 0);
    EXPECT_THAT(Errors(), ElementsAre("Coroutine is already running!"));

    RunFor(0.4F);
    EXPECT_EQ(ticker.ticks, 0);
    // 2.6 s have passed, which fits ticks at 0.5, 1.5 and 2.5.
    RunFor(2.2F);
    EXPECT_EQ(ticker.ticks, 3);

    Time::SetScale(0);
    // Neither the paused seconds nor those after the stop may add a tick; the count of 3 below
    // covers both.
    RunFor(3);
    Time::SetScale(1);
    ticker.ToggleTickCoroutine(false);
    RunFor(3);
    EXPECT_EQ(ticker.ticks, 3);

    ticker.ToggleTickCoroutine(true);
    Frames();
    EXPECT_EQ(ticker.ticks, 4);
}

} // namespace
} // namespace Tests
