/*
 * Tests path finding and crowd movement as a player would see them: agents walk for some simulated
 * seconds, then their positions are checked. Walls are real colliders on the layer that the graph
 * treats as blocked, and each test has a graph of its own. The later tests fill the room with a
 * horde, to show that agents keep apart, come to rest and still get past each other.
 */
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavGraph.h"
#include "tests/support/EngineTest.h"

namespace Tests {
namespace {

using namespace Platform;

Vec2 At(const Component& a_component) {
    return a_component.GetTransform().Position2D();
}

class Navigation : public EngineTest {
protected:
    // The collider keeps its default fields, and the size comes from the scale of the object.
    void Wall(Vec2 a_center, Vec2 a_size) {
        Spawn(R"({"layer": "PlayerMoveObstacle", "components": {"BoxCollider": {}}})", {.position = Vec3(a_center, 0)})
            .GetTransform()
            .SetLocalScale({a_size, 1});
    }

    // Four thin walls closed into a square, so a point inside is cut off from the rest.
    void Fence(Vec2 a_center, float a_halfSide) {
        for (const float side : {-a_halfSide, a_halfSide}) {
            Wall(a_center + Vec2(side, 0), {0.1F, 2 * a_halfSide});
            Wall(a_center + Vec2(0, side), {2 * a_halfSide, 0.1F});
        }
    }

    NavAgent& Agent(Vec2 a_at, Vec2 a_destination, std::string_view a_fields = "") {
        // The doubled braces are how fmt writes a single one; a_fields lands inside the braces of
        // the agent.
        Object& object = Spawn(fmt::format(R"({{"components": {{"NavAgent": {{{}}}}}}})", a_fields));
        object.GetTransform().SetPosition2D(a_at);
        NavAgent& agent = *object.GetComponent<NavAgent>();
        agent.SetDestination({a_destination, 0});
        return agent;
    }

    /// Agents on a ring, two on each spot, all making for the origin.
    std::vector<NavAgent*> Horde(int a_count) {
        WriteContent("templates/chaser.json", R"({"components": {"NavAgent": {"m_endReachedDistance": 1.35}}})");
        std::vector<NavAgent*> horde;
        for (int i = 0; i < a_count; ++i) {
            // Gives 0, 0, 2, 2, 4, 4 and so on, in radians. Two agents thus start on the very same
            // spot, where no direction leads from one to the other and they must still come apart.
            const auto angle = static_cast<float>(i - i % 2);
            const Vec3 at = Vec3(std::cos(angle), std::sin(angle), 0) * 12.0F;
            horde.push_back(Instantiate("chaser", {.position = at})->GetComponent<NavAgent>());
            horde.back()->SetDestination(Vec3(0));
        }
        return horde;
    }

    NavGraph& m_graph = *Spawn(R"({"components": {"NavGraph": {"m_size": 50}}})").GetComponent<NavGraph>();
};

TEST_F(Navigation, TheNearestWalkableNodeIsInsideTheRoomAndOutsidePropsAndPockets) {
    // Nodes lie half a unit apart, and the depth of the point is dropped.
    EXPECT_EQ(m_graph.NearestWalkable({5.1F, 0.9F, -3}), Vec3(5, 1, 0));
    Fence({0, 0}, 15);
    Fence({-8, 0}, 2);
    Wall({5, 0}, {3, 3});
    // No frame runs in this test, so this call has to bring the new walls into the graph.
    m_graph.Rescan();

    // The second point is inside the prop, whose top edge is at y = 1.5, so the next free node is
    // at 2. The fourth is in the small closed pocket and is led outside it, past the wall at x =
    // -6. The last shows that a point far off the graph ends in the corner of the room.
    const std::pair<Vec2, Vec2> cases[] = {
        {{0.1F, 0.4F}, {0, 0.5F}}, {{5.1F, 0.9F}, {5, 2}},       {{20, 3}, {14.5F, 3}},
        {{-7, 0}, {-5.5F, 0}},     {{900, 900}, {14.5F, 14.5F}},
    };
    for (const auto& [point, node] : cases) EXPECT_EQ(Vec2(m_graph.NearestWalkable({point, 0})), node) << point.x;
}

TEST_F(Navigation, AnAgentWalksOutOfABayAndRoundAThinWallAtAnyFrameRate) {
    // The three walls form a bay that is open to the left. The target is right behind its back
    // wall, so the agent must first walk away from it.
    Wall({0, 0}, {0.1F, 10});
    Wall({-2, 5}, {4, 0.1F});
    Wall({-2, -5}, {4, 0.1F});
    for (const float fps : {10.0F, 20.0F, 60.0F, 144.0F}) {
        m_fps = fps;
        NavAgent& agent = Agent({-1, 0}, {2, 0}, R"("m_maxSpeed": 4)");
        // The path is not there at once; it comes with the frames that follow.
        EXPECT_FALSE(agent.HasPath());
        float seconds = 0;
        // The limit of ten seconds ends the loop if an agent gets stuck.
        for (; !agent.ReachedDestination() && seconds < 10; seconds += 1 / fps) Frames();
        // The shortest way that keeps off the walls is about 17 long.
        EXPECT_NEAR(seconds, 4.5F, 0.4F) << fps;
        EXPECT_TRUE(agent.HasPath());
        EXPECT_NEAR(glm::distance(At(agent), Vec2(2, 0)), 0.2F, 0.01F);
        // Clears the way, so that the next agent does not meet this one at the target.
        agent.GetObject().Destroy();
    }
}

TEST_F(Navigation, AnAgentStandsWhilePausedOrHeldAndStopsAtItsDistance) {
    NavAgent& agent = Agent({-20, 0}, {0, 0});
    agent.SetEndReachedDistance(9);
    Time::SetScale(0);
    RunFor(1);
    Time::SetScale(1);
    agent.SetCanMove(false);
    RunFor(1);
    // Compared exactly: neither the pause nor the hold may let the agent creep.
    EXPECT_EQ(At(agent), Vec2(-20, 0));

    agent.SetCanMove(true);
    RunFor(2);
    // Two seconds cover about 6 units, so the speed is 3. The 5 units left until the distance of 9
    // then take under two of the next three seconds.
    EXPECT_NEAR(At(agent).x, -14, 0.2F);
    RunFor(3);
    EXPECT_NEAR(At(agent).x, -9, 0.01F);
    EXPECT_TRUE(agent.ReachedDestination());
}

TEST_F(Navigation, AnAgentPutBeyondTheWallOrSentThereSettlesInsideTheRoom) {
    Fence({0, 0}, 10);
    const NavAgent& put = Agent({12, 0}, {12, 0});
    const NavAgent& sent = Agent({5, 5}, {10.1F, 5});
    RunFor(3);
    for (const NavAgent* agent : {&put, &sent}) {
        // The last free node before the wall at 10 is at 9.5. Arrival is judged by the place that
        // can be reached, since the destination itself cannot.
        EXPECT_NEAR(At(*agent).x, 9.5F, 0.2F);
        EXPECT_TRUE(agent->ReachedDestination());
    }
}

TEST_F(Navigation, AHordeSurroundsItsTargetWithoutStackingOrTrembling) {
    m_fps = 30;
    const std::vector<NavAgent*> horde = Horde(300);
    RunFor(12);

    // Starts at zero, so the first move cannot count as a reversal.
    std::vector<Vec2> lastMoves(horde.size(), Vec2(0));
    int reversals = 0;
    for (int frame = 0; frame < 30; ++frame) {
        std::vector<Vec2> before;
        for (const NavAgent* agent : horde) before.push_back(At(*agent));
        Frames();
        for (std::size_t i = 0; i < horde.size(); ++i) {
            const Vec2 move = At(*horde[i]) - before[i];
            // A reversal is a move against the last one that also differs from it by more than
            // 0.02, which leaves out tiny corrections.
            if (glm::dot(move, lastMoves[i]) < 0 && glm::distance(move, lastMoves[i]) > 0.02F) ++reversals;
            lastMoves[i] = move;
        }
    }
    // A few start and stop as gaps open; trembling would turn most of the 9,000 moves round.
    EXPECT_LT(reversals, 90);

    float closest = 1;
    for (const NavAgent* agent : horde) {
        // The ring started at 12, so all have closed in, yet none stands on the target.
        EXPECT_THAT(glm::length(At(*agent)), testing::AllOf(testing::Gt(1), testing::Lt(9)));
        for (const NavAgent* other : horde)
            if (other != agent) closest = std::min(closest, glm::distance(At(*agent), At(*other)));
    }
    EXPECT_GT(closest, 0.4F);
    // The first to arrive fill the space within 1.35 of the target; those behind them cannot get
    // that near and rest further out.
    EXPECT_GE(std::ranges::count_if(horde, &NavAgent::ReachedDestination), 8);
}

TEST_F(Navigation, AFollowerKeepsItsPlaceThroughAHordeAndNeverSeemsToStop) {
    Horde(100);
    RunFor(5);
    Vec2 place{-10, 0};
    NavAgent& follower =
        Agent(place, place, R"("m_priority": 1, "m_catchUp": 0.5, "m_acceleration": 60, "m_maxSpeed": 5)");
    for (int frame = 0; frame < 240; ++frame) {
        // The place moves 5 units a second, as fast as m_maxSpeed. In 240 frames it goes from -10
        // to 10, straight through the horde around the origin.
        place.x += 5 / m_fps;
        follower.SetDestination({place, 0});
        Frames();
        ASSERT_LT(glm::distance(At(follower), place), 0.6F);
        // The follower starts on its target, so the first frames may still count as arrived.
        if (frame > 5) ASSERT_FALSE(follower.ReachedDestination());
    }
    RunFor(0.2F);
    EXPECT_TRUE(follower.ReachedDestination());
}

TEST_F(Navigation, AgentsGetPastEachOtherAndPastOneThatStandsSquarelyInTheWay) {
    const Object& standing = Spawn(R"({"components": {"CrowdMember": {"m_priority": 2}}})");
    // The first walks straight at the standing one and the other two head-on at each other. With
    // no offset to either side, they must choose a side to pass on.
    const NavAgent* agents[] = {&Agent({-3, 0}, {3, 0}), &Agent({-3, 9}, {3, 9}), &Agent({3, 9}, {-3, 9})};
    RunFor(4);
    for (const NavAgent* agent : agents) EXPECT_TRUE(agent->ReachedDestination()) << At(*agent).y;
    // The standing one must not be pushed aside at all, so its position is compared exactly.
    EXPECT_EQ(standing.GetTransform().Position(), Vec3(0));
}

} // namespace
} // namespace Tests
