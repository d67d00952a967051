/*
 * Plays the same 15 seconds of automatic fight in a new session per call and compares hashes of
 * the final state: equal seeds must agree, and seeds 7 and 8 must differ.
 */
#include "game/flow/modes/GameMode.h"
#include "tools/drive/Scenario.h"
#include "tools/drive/StateHash.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using namespace Qelvar;

std::string HashOfAFight(std::uint64_t a_seed) {
    Drive::Session session({.seed = a_seed, .fps = 30});
    EXPECT_TRUE(session.Until(GameMode::Initialized));
    EXPECT_EQ(Drive::PlayScenario(session, "autoplay 15"), std::nullopt);
    return Drive::StateHash();
}

TEST(Determinism, OneSeedGivesOneGameAndAnotherSeedAnother) {
    const std::string first = HashOfAFight(7);
    EXPECT_NE(HashOfAFight(8), first);
    EXPECT_EQ(HashOfAFight(7), first);
}

} // namespace
} // namespace Tests
