#include "game/flow/config/LevelsConfig.h"
#include "game/flow/props/BusAnimations.h"
#include "platform/navigation/NavGraph.h"
#include "platform/physics/Physics.h"
#include "tests/support/EngineTest.h"

namespace Tests {
namespace {

using namespace Qelvar;

using RoomLayouts = EngineTest;

bool IsFree(Vec2 a_from, Vec2 a_direction, float a_length) {
    return !Physics::Raycast(a_from, a_direction, a_length, LayerMask::Of({"PlayerMoveObstacle"}));
}

/// The graph holds only ground that can be reached, so this also finds a place that is walled off.
bool IsOpenGround(NavGraph& a_graph, Vec2 a_center, float a_radius) {
    const auto isWalkable = [&](Vec2 a_point) {
        return glm::distance(Vec2(a_graph.NearestWalkable({a_point, 0})), a_point) < 0.5F;
    };
    return std::ranges::all_of(std::array{Vec2(0), Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)},
                               [&](Vec2 a_side) { return isWalkable(a_center + a_side * a_radius); });
}

TEST_F(RoomLayouts, AreClosedAndLeaveRoomForBossesQuestsAndTheBus) {
    auto& graph = Object::Create("Graph").AddComponent<NavGraph>();
    for (const ActionLevelData& level : Assets::Get<LevelsConfig>("levels")->data) {
        const auto item = std::ranges::find(level.items, "ROOM", &Item::type);
        ASSERT_NE(item, level.items.end());
        SCOPED_TRACE(item->id);
        Object* room = Instantiate("rooms/" + item->id);
        ASSERT_TRUE(room);
        graph.Rescan();

        EXPECT_FALSE(IsOpenGround(graph, {55, 55}, 0)) << "the walls leak";
        EXPECT_TRUE(IsOpenGround(graph, {0, 0}, 3));
        EXPECT_TRUE(IsOpenGround(graph, room->FindChild("Spawn")->GetTransform().Position2D(), 1));
        EXPECT_TRUE(IsFree(room->GetComponentInChildren<BusAnimations>()->GetTransform().Position2D(), {1, 0}, 40));

        const auto points = room->FindChild("QuestPoints")->Children();
        for (const Object* point : points)
            EXPECT_TRUE(IsOpenGround(graph, point->GetTransform().Position2D(), 2)) << point->Name();
        for (const char* name : {"RESCUE_POINT", "RESCUE_ESCAPE_POINT", "BOMB_POINT", "COLLECT_POINT"})
            EXPECT_GE(std::ranges::count(points, name, &Object::Name), 2) << name;
        room->DestroyImmediate();
    }
}

} // namespace
} // namespace Tests
