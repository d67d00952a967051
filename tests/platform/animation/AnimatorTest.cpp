/*
 * Checks the animator's clock, triggers, poses and graph loading, mostly against one small graph.
 * Its first layer picks a steady state from parameters and its second plays triggered actions over
 * that; clip events go to a listener that notes them in m_calls, so that order and number can be
 * compared. The recurring promise is that an accepted trigger raises its event exactly once, even
 * if the clip is interrupted, unless the animator is destroyed first. Poses are read by sampling a
 * three-bone skeleton after a set time.
 */
#include "platform/animation/Animator.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Listener.h"
#include "tests/support/Near.h"

namespace Tests {
namespace {

using namespace Platform;

class Animation : public EngineTest {
protected:
    Animation() {
        // Entries of a layer are tried from the top, so Dead beats a walking Pace, and stand is
        // what remains when neither fits.
        WriteContent("animations/test.json", R"({
            "clips": {
                "stand": { "length": 2, "loop": true },
                "walk": { "length": 1, "loop": true, "events": [{ "at": 0.25, "call": "Step" }, { "at": 0.75, "call": "Step" }],
                          "bones": { "arm.R": { "move": [[1, 0, 0], [3, 0, 0]], "mirror": 0.5, "linear": true } } },
                "down": { "length": 1, "bones": { "root": { "move": [[0, 0, 0], [0, -1, 0]] } } },
                "hit": { "length": 1, "events": [{ "at": 0.5, "call": "Hit", "value": 7 }],
                         "bones": { "arm.R": { "move": [0, 5, 0] } } },
                "kick": { "length": 1, "events": [{ "at": 1, "call": "Kick" }] } },
            "layers": [
                [{ "clip": "down", "when": ["Dead"] }, { "clip": "walk", "when": ["Pace>0.5"], "speed": "Speed" },
                 { "clip": "stand" }],
                [{ "clip": "hit", "trigger": "Hit", "when": ["!Dead"], "speed": "Haste" },
                 { "clip": "kick", "trigger": "Kick" }]] })");
        // The order fixes the indices used with PoseOf: 0 is the root, 1 arm.R and 2 arm.L.
        m_arms.Place("arm.R", 0, Vec3(0));
        m_arms.Place("arm.L", 0, Vec3(0));
    }

    /// Its clip events are noted in `m_calls`.
    Animator& Make() {
        auto& animator = *Spawn(R"({ "components": { "Animator": { "m_graph": "test" } } })").GetComponent<Animator>();
        m_calls.clear();
        // Replaces the listener of the previous animator, so m_calls follows the newest one alone.
        m_listener.emplace(animator.e_onClipEvent, [this](std::string_view a_call, float a_value) {
            m_calls.push_back(a_value == 0 ? std::string(a_call) : fmt::format("{} {}", a_call, a_value));
        });
        return animator;
    }

    Skeleton m_arms;
    std::vector<std::string> m_calls;
    std::optional<Listener<std::string_view, float>> m_listener;
};

TEST_F(Animation, RaisesEventsOnTimeAtAnyFrameRateAndStandsWhilePaused) {
    for (const float fps : {20.F, 60.F, 144.F}) {
        m_fps = fps;
        Animator& animator = Make();
        animator.SetFloat("Pace", 1);
        animator.SetFloat("Speed", 2);
        EXPECT_TRUE(animator.SetTrigger("Hit"));
        // At speed 2 the steps fall at 0.125 and 0.375, then at 0.625 and 0.875; Hit comes at 0.5,
        // between the two pairs.
        RunFor(0.45F);
        EXPECT_THAT(m_calls, ElementsAre("Step", "Step")) << fps;

        // The paused second must add nothing and must not be caught up on afterwards.
        Time::SetScale(0);
        RunFor(1);
        EXPECT_EQ(m_calls.size(), 2U);
        Time::SetScale(1);
        RunFor(0.6F);
        EXPECT_THAT(m_calls, ElementsAre("Step", "Step", "Hit 7", "Step", "Step")) << fps;
        EXPECT_EQ(animator.StateName(1), "");
        animator.GetObject().Destroy();
    }
}

TEST_F(Animation, AnswersEachTriggerExactlyOnceWhateverCutsItShort) {
    struct Case {
        const char* name;
        void (*disturb)(Animator&);
    };
    for (const auto& [name, disturb] : {
             Case{"death", [](Animator& a_animator) { a_animator.SetBool("Dead", true); }},
             Case{"another action", [](Animator& a_animator) { a_animator.SetTrigger("Kick"); }},
             Case{"disabling", [](Animator& a_animator) { a_animator.SetEnabled(false); }},
             Case{"hiding", [](Animator& a_animator) { a_animator.GetObject().SetActive(false); }},
             Case{"no speed", [](Animator& a_animator) { a_animator.SetFloat("Haste", 0); }},
             Case{"a restart",
                  [](Animator& a_animator) {
                      a_animator.SetEnabled(false);
                      a_animator.SetEnabled(true);
                  }},
         }) {
        // Hit is due at 0.5 and its clip ends at 1. A delay of -1 disturbs before the trigger, 0
        // right after it, 0.2 before the event and 0.7 after it, when a second call must not
        // follow.
        for (const float delay : {-1.F, 0.F, 0.2F, 0.7F}) {
            Animator& animator = Make();
            if (delay < 0) disturb(animator);
            EXPECT_TRUE(animator.SetTrigger("Hit"));
            EXPECT_THAT(m_calls, IsEmpty());
            if (delay > 0) RunFor(delay);
            if (delay >= 0) disturb(animator);
            RunFor(12);
            EXPECT_EQ(std::ranges::count(m_calls, "Hit 7"), 1) << name << " after " << delay;
        }
    }
}

TEST_F(Animation, AnswersRapidTriggersAndRefusesUnknownOnes) {
    Animator& animator = Make();
    // Kick calls at the very end of its second, so five calls within 1.1 seconds mean that a
    // trigger cut short by the next one answers early.
    for (int i = 0; i < 5; ++i) animator.SetTrigger("Kick");
    EXPECT_FALSE(animator.SetTrigger("Dance"));
    RunFor(1.1F);
    EXPECT_THAT(m_calls, ElementsAre("Kick", "Kick", "Kick", "Kick", "Kick"));
}

TEST_F(Animation, LetsAListenerTriggerAgainOrDestroyAnimators) {
    Animator& victim = Make();
    Animator& animator = Make();
    const Listener again(animator.e_onClipEvent, [&](std::string_view, float) { animator.SetTrigger("Hit"); });
    animator.SetTrigger("Hit");
    // Each event restarts the clip, giving calls at 0.5, 1.0 and 1.5; waiting for the clip's end
    // would give just two.
    RunFor(1.7F);
    EXPECT_EQ(again.Count(), 3);

    animator.GetObject().Destroy();
    Animator& last = Make();
    const Listener destroy(victim.e_onClipEvent, [&](std::string_view, float) {
        victim.GetObject().DestroyImmediate();
        last.GetObject().DestroyImmediate();
    });
    // Two answers are due, but the first one destroys both animators, so neither the second nor
    // the one from last may follow.
    victim.SetTrigger("Kick");
    victim.SetTrigger("Kick");
    last.SetTrigger("Kick");
    RunFor(2);
    EXPECT_EQ(destroy.Count(), 1);
    EXPECT_THAT(m_calls, IsEmpty());
}

TEST_F(Animation, PlaysAnActionOverTheWalkAndHoldsTheEndOfAClip) {
    Animator& animator = Make();
    animator.SetFloat("Pace", 1);
    RunFor(1.1F);
    // The two keys of a loop lie at 0 and 0.5, with the way back after them. At 0.1 that is 1 + 2
    // * 0.2 = 1.4; the mirrored arm is half a clip ahead at 0.6, so 2.6 with x negated.
    EXPECT_THAT(animator.PoseOf(m_arms)[1].move, Near({1.4F, 0, 0}, 0.01F));
    EXPECT_THAT(animator.PoseOf(m_arms)[2].move, Near({-2.6F, 0, 0}, 0.01F));

    animator.SetTrigger("Hit");
    RunFor(0.4F);
    EXPECT_THAT(animator.PoseOf(m_arms)[1].move, Near({0, 5, 0}));
    // The walk goes on below the action: the left arm is back at phase 0, hence -1.
    EXPECT_THAT(animator.PoseOf(m_arms)[2].move, Near({-1, 0, 0}, 0.01F));

    animator.SetBool("Dead", true);
    RunFor(3);
    EXPECT_THAT(animator.PoseOf(m_arms)[0].move, Near({0, -1, 0}));
    EXPECT_THAT(animator.PoseOf(m_arms)[1].move, Near({0, 0, 0}));
}

TEST_F(Animation, WaitsOnItsFirstPoseUntilEnabled) {
    Object& prop = Spawn(R"({ "components": { "Animator": { "enabled": false, "m_graph": {
        "clips": { "drive": { "length": 2, "bones": { "root": { "move": [[8, 0, 0], [0, 0, 0]], "linear": true } } } },
        "layers": [[{ "clip": "drive" }]] } } } })");
    Animator& animator = *prop.GetComponent<Animator>();
    RunFor(5);
    EXPECT_THAT(animator.PoseOf(m_arms)[0].move, Near({8, 0, 0}));
    animator.SetEnabled(true);
    EXPECT_EQ(animator.StateLength(), 2);
    RunFor(1);
    // Without a loop the keys span the clip, so after 1 of 2 seconds half of the 8 is left. The 5
    // disabled seconds do not count.
    EXPECT_THAT(animator.PoseOf(m_arms)[0].move, Near({4, 0, 0}, 0.01F));
}

TEST_F(Animation, NamesThePlaceOfAFaultInAGraph) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "layers": [[{ "clip": "nope" }]] })", "/layers/0/0/clip: unknown clip"},
        {R"({ "extends": "test", "layers": [[{ "clip": "walk", "when": ["Pace>"] }]] })", "/when/0: expected Name"},
        {R"({ "extends": "test", "layers": [[{ "clip": "walk", "trigger": "Go" }]] })", "cannot loop"},
        {R"({ "clips": { "a": { "length": 0 } } })", "/clips/a/length"},
        {R"({ "clips": { "a": { "length": 1, "bones": { "root": { "turn": { "0.5": 0, "0.2": 0 } } } } } })",
         "/turn/0.2"},
    };
    for (const auto& [text, problem] : cases) {
        // The same name is written anew for each case, so a failed load must not be remembered.
        WriteContent("animations/bad.json", text);
        EXPECT_EQ(Assets::Get<AnimationGraph>("bad"), nullptr);
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr(problem)));
    }
}

} // namespace
} // namespace Tests
