/*
 * Spawns objects from JSON with a TweenAnimation, lets frames pass and compares the transform with
 * values worked out by hand. The component is driven by enabling its object, by Play and Pause,
 * and by its own looping. Switching the object off has to end its tween, and the next run has to
 * begin from the original values.
 */
#include "platform/tween/TweenAnimation.h"

#include "tests/support/EngineTest.h"
#include "tests/support/Near.h"

namespace Tests {
namespace {

using namespace Platform;
using TweenAnimationTest = EngineTest;

TEST_F(TweenAnimationTest, SpinsThroughWholeTurnsAndLeavesThePositionToOthers) {
    Transform& coin = Spawn(R"({"components": {"TweenAnimation":
        {"m_rotate": [0, 0, 360], "m_ease": "LINEAR", "m_loop": "RESTART"}}})")
                          .GetTransform();
    RunFor(1);
    coin.SetPosition({5, 0, 0});
    RunFor(0.75F);
    // At 1.75 s the second turn is three quarters done, and 270 degrees takes the right axis to
    // (0, -1, 0).
    EXPECT_THAT(coin.Right(), Near({0, -1, 0}));
    EXPECT_THAT(coin.Position(), Near({5, 0, 0}));
}

TEST_F(TweenAnimationTest, PausesResumesAndNeverDriftsWhenSwitchedOffAndOn) {
    Object& card = Spawn(R"({"scale": 2, "components": {"TweenAnimation":
        {"m_scale": 2, "m_ease": "LINEAR", "m_playOnEnable": false}}})");
    TweenAnimation& pulse = *card.GetComponent<TweenAnimation>();
    const auto scaleAfter = [&](float a_seconds) {
        RunFor(a_seconds);
        return card.GetTransform().LocalScale();
    };
    EXPECT_THAT(scaleAfter(0.25F), Near(Vec3(2)));
    pulse.Play();
    EXPECT_THAT(scaleAfter(0.25F), Near(Vec3(2.5F)));
    pulse.Pause();
    EXPECT_THAT(scaleAfter(0.25F), Near(Vec3(2.5F)));
    pulse.Play();
    EXPECT_THAT(scaleAfter(0.25F), Near(Vec3(3)));

    card.SetActive(false);
    EXPECT_EQ(Tween::LiveCount(), 0);
    card.SetActive(true);
    // The run starts again from 2, so 2 + 0.25 * (4 - 2) = 2.5. Had the 3 been taken as the new
    // base, this would be 3.75.
    EXPECT_THAT(scaleAfter(0.25F), Near(Vec3(2.5F)));
}

TEST_F(TweenAnimationTest, APopInIsHiddenFromTheMomentItIsEnabled) {
    Object& badge =
        Spawn(R"({"components": {"TweenAnimation": {"m_scale": 0, "m_from": true, "m_plays": 1, "m_delay": 1}}})");
    for (int showing = 0; showing < 2; ++showing) {
        badge.SetActive(true);
        // Checked before a frame has run, since the one-second delay would otherwise show the
        // badge at full size first.
        EXPECT_EQ(badge.GetTransform().LocalScale(), Vec3(0));
        RunFor(2);
        EXPECT_EQ(badge.GetTransform().LocalScale(), Vec3(1));
        badge.SetActive(false);
    }
}

} // namespace
} // namespace Tests
