/*
 * Runs boosts in game time and across saved sessions, and compares what listeners heard with the
 * expected lines. A fake clock stands still until a test advances it, and each call of Start makes
 * a new controller that loads what an earlier one saved.
 */
#include "game/flow/boosts/BoostsController.h"
#include "platform/core/Clock.h"
#include "tests/support/FrameworkTest.h"

namespace Tests {
namespace {

using namespace Qelvar;

class Boosts : public FrameworkTest {
protected:
    Boosts() { Clock::UseFake(DateTime::FromParts(2030, 5, 10)->AsUtc()); }
    ~Boosts() override { Clock::UseReal(); }

    // Listeners are added before BeginPlay, so they also hear whatever loading does. Controllers
    // share one listener and one store.
    BoostsController& Start() {
        auto& boosts = Make<BoostsController>();
        boosts.e_onBoostAdd.Add(&m_heard, &Heard::OnAdd);
        boosts.e_onBoostRemove.Add(&m_heard, &Heard::OnRemove);
        boosts.BeginPlay(m_store);
        return boosts;
    }

    struct Heard final : Tracked {
        void OnAdd(const BoostPtr& a_boost) { Note('+', *a_boost); }
        void OnRemove(const BoostPtr& a_boost) { Note('-', *a_boost); }
        void Note(char a_sign, const BoostData& a_boost) {
            lines.push_back(fmt::format("{}{} {}/{}", a_sign, a_boost.id, a_boost.elapsedTime, a_boost.duration));
        }
        std::vector<std::string> lines;
    };

    Heard m_heard;
    ItemStorePtr m_store = std::make_shared<ItemStore>();
};

// After 2.5 seconds 2 whole seconds have elapsed, and the 5 at scale 0 add nothing. The second
// boost extends 3 to 5, so the boost still runs at 4.5 and ends within the last 3.
TEST_F(Boosts, RunInGameTimeCanBeExtendedAndEndWithTheirItem) {
    m_store->Add(Item("BOOST", "SPEED", 2));
    BoostsController& boosts = Start();
    boosts.AddBoost("SPEED", 3);
    RunFor(2.5F);
    Time::SetScale(0);
    RunFor(5);
    Time::SetScale(1);
    boosts.AddBoost("SPEED", 2);
    RunFor(2);
    EXPECT_EQ(boosts.AllBoosts().size(), 1U);

    RunFor(3);
    EXPECT_THAT(m_heard.lines, ElementsAre("+SPEED 0/3", "+SPEED 2/5", "-SPEED 5/5"));
    EXPECT_FALSE(m_store->Get("BOOST", "SPEED", false));
}

TEST_F(Boosts, ReportAMissingItemAndIgnoreAnUnknownId) {
    BoostsController& boosts = Start();
    EXPECT_FALSE(boosts.RemoveBoost("SPEED"));
    boosts.AddBoost("SPEED", 9);
    EXPECT_TRUE(boosts.RemoveBoost("SPEED"));
    EXPECT_THAT(Errors(), ElementsAre("Something went wrong! Please fix it!"));
    EXPECT_THAT(m_heard.lines, ElementsAre("+SPEED 0/9", "-SPEED 0/9"));
}

TEST_F(Boosts, CountTheTimeAwayButNeverBackwards) {
    struct Case {
        double away;
        std::uint32_t remaining;
    };
    m_store = nullptr;
    // Each start ticks once.
    for (auto [away, remaining] : {Case{20, 39}, Case{-500, 59}, Case{100, 0}, Case{9e9, 0}}) {
        BoostsController& before = Start();
        // Clears what the previous case saved, as adding to a running boost would extend it.
        before.RemoveBoost("SPEED");
        before.AddBoost("SPEED", 60);
        before.Save();
        Clock::Advance(away);
        const BoostPtr after = Start().GetExisingBoost("SPEED");
        // 20 seconds away leave 60 - 20 - 1 = 39. A clock set back counts as no time away and
        // leaves 59.
        EXPECT_EQ(after ? after->RemainingSeconds() : 0, remaining) << away;
        EXPECT_EQ(after != nullptr, remaining > 0) << away;
    }
    // More elapsed than the duration gives 0, not a wrapped unsigned number.
    EXPECT_EQ((BoostData{"SPEED", 130, 60}.RemainingSeconds()), 0U);
}

TEST_F(Boosts, LoadWhatWasSavedBeforeThereWereAny) {
    Start().Save();
    EXPECT_THAT(Start().AllBoosts(), IsEmpty());
}

} // namespace
} // namespace Tests
