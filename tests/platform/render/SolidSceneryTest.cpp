/*
 * Builds one object of solid scenery and casts rays across it to find where its parts block the
 * ground. Rays start at the object's own y of 100, so a hit distance equals the local y of the
 * blocking edge.
 */
#include "platform/physics/Physics.h"
#include "tests/support/EngineTest.h"

namespace Tests {
namespace {

using namespace Platform;

using SolidSceneries = EngineTest;

TEST_F(SolidSceneries, BlockTheGroundUnderEveryCopyOfTheirSolidParts) {
    WriteContent("models/tree.json", R"({"parts": [{"ball": 3, "at": [0, 2, 0], "solid": 2}, {"ball": 9}]})");
    Spawn(R"({"layer": "PlayerMoveObstacle", "position": [0, 100, 0], "components": {"SolidScenery": {},
        "ModelView": {"m_model": {"parts": [
            {"model": "tree", "places": [[10, 5, 45, 2]], "mirror": true},
            {"model": "tree", "at": [20, 5], "backdrop": true},
            {"solid": [6, 1], "at": [30, 5], "turn": 90},
            {"path": [[40, 4], [50, 4], [50, 9]], "width": 3, "solid": 2}]}}}})");

    constexpr float Free = -1;
    // The tree's solid 2 doubles to a radius of 2, so its edge is at 5 - 2 = 3, also in the
    // mirrored copy at -10. At 13 only the ball without "solid" is overhead, and the backdrop at
    // 20 does not block. The turned 6 by 1 block spans 2 to 8, and the path blocks from 4 - 1 = 3,
    // by its solid width and not its drawn one.
    const std::pair<float, float> freeLengths[] = {{10, 3}, {-10, 3},   {13, Free}, {20, Free},
                                                   {30, 2}, {31, Free}, {45, 3},    {50, 3}};
    for (const auto& [x, length] : freeLengths) {
        const auto hit = Physics::Raycast({x, 100}, {0, 1}, 20, LayerMask::Of({"PlayerMoveObstacle"}));
        EXPECT_NEAR(hit ? hit->distance : Free, length, 0.01F) << "at " << x;
    }
}

} // namespace
} // namespace Tests
