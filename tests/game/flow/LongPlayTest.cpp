/*
 * Plays the same round of level and lobby twenty times and compares the counts of live engine
 * things after the first round and the last, so that anything a round leaves behind adds up and
 * shows.
 */
#include "platform/scene/World.h"
#include "platform/tween/Tween.h"
#include "tests/game/support/GameTest.h"

namespace Tests {
namespace {

using namespace Qelvar;

using LongPlay = GameTest;

std::map<std::string_view, std::size_t> Census() {
    return {{"objects", EngineState<World>().ObjectCount()},
            {"handles", Tracked::LiveCount()},
            {"listeners", EventBase::LiveListenerCount()},
            {"tasks", TaskOwner::LiveTaskCount()},
            {"tweens", Tween::LiveCount()}};
}

TEST_F(LongPlay, TwentyRoundsOfLevelAndLobbyLeaveNothingBehind) {
    constexpr int HordeLevel = 1;
    m_fps = 10;
    AddAllies(2);
    const auto playRound = [this] {
        StartLevel(HordeLevel);
        Kill(SpawnUnit("ENEMY_DUMMY", {2, 0}));
        // The level is left in the midst of a fight, with shots, orbs and numbers under way.
        SpawnUnit("ENEMY_BRUTE", {0, 3});
        Frames(15);
        EnterLobby();
        Frames(20);
        return Census();
    };

    // The baseline is taken after a whole round, so things made once and then kept do not count as
    // leftovers.
    const auto afterFirst = playRound();
    for (int round = 2; round < 20; ++round) playRound();
    EXPECT_EQ(playRound(), afterFirst);
}

} // namespace
} // namespace Tests
