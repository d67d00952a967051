#include "game/flow/config/LevelsConfig.h"
#include "game/flow/props/BusAnimations.h"
#include "platform/navigation/NavGraph.h"
#include "platform/physics/Collider.h"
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

/// Points on the outline, close enough together for the gaps that matter.
std::vector<Vec2> Outline(const Shape& a_shape) {
    constexpr int Points = 64;
    std::vector<Vec2> points;
    if (a_shape.IsCircle()) {
        for (int i = 0; i < Points; ++i) {
            const float angle = 2 * Pi * static_cast<float>(i) / Points;
            points.push_back(a_shape.center + Vec2(std::cos(angle), std::sin(angle)) * a_shape.radius);
        }
        return points;
    }
    const Vec2 across(-a_shape.axis.y, a_shape.axis.x);
    const std::array corners{Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)};
    const auto corner = [&](Vec2 a_signs) {
        return a_shape.center + a_shape.axis * (a_signs.x * a_shape.halfSize.x) +
               across * (a_signs.y * a_shape.halfSize.y);
    };
    for (std::size_t side = 0; side < corners.size(); ++side)
        for (int i = 0; i < Points / 4; ++i)
            points.push_back(glm::mix(corner(corners[side]), corner(corners[(side + 1) % corners.size()]),
                                      static_cast<float>(i) / (Points / 4)));
    return points;
}

/// The gaps between the solids of `a_room` that the navigation fits through but the leader does not. The leader is
/// 0.8 wide, and the navigation that the allies and the driver's bot follow squeezes through 0.63: in a gap between
/// the two the leader is wedged. A gap that a third solid fills, as between the pieces of one wall, is no way through.
std::vector<std::string> WedgingGaps(const Object& a_room) {
    constexpr float Shut = 0.6F;
    constexpr float Open = 0.85F;
    constexpr float NavigationRadius = 0.3F;
    const LayerMask solid = LayerMask::Of({"PlayerMoveObstacle"});
    std::vector<Shape> shapes;
    for (const Collider* collider : a_room.GetComponentsInChildren<Collider>())
        if (solid.Has(collider->GetObject().Layer())) shapes.push_back(collider->WorldShape());

    const auto isFree = [&](Vec2 a_point) {
        return std::ranges::all_of(shapes,
                                   [&](const Shape& a_shape) { return a_shape.Distance(a_point) > NavigationRadius; });
    };
    std::vector<std::string> gaps;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            // The narrowest place between the two, seen from whichever outline comes nearer.
            float gap = std::numeric_limits<float>::max();
            Vec2 middle{};
            for (const auto& [one, other] : {std::pair{&shapes[i], &shapes[j]}, std::pair{&shapes[j], &shapes[i]}}) {
                for (const Vec2& point : Outline(*one)) {
                    const float distance = other->Distance(point);
                    if (distance >= gap) continue;
                    gap = distance;
                    middle = point - other->Outward(point) * (distance / 2);
                }
            }
            if (gap > Shut && gap < Open && isFree(middle))
                gaps.push_back(fmt::format("a gap of {:.2f} at {:.1f},{:.1f}", gap, middle.x, middle.y));
        }
    }
    return gaps;
}

TEST_F(RoomLayouts, LeaveNoGapThatOnlyTheNavigationFitsThrough) {
    std::vector<std::string> rooms{"R_LOBBY"};
    for (const ActionLevelData& level : Assets::Get<LevelsConfig>("levels")->data)
        for (const Item& item : level.items)
            if (item.type == "ROOM" && std::ranges::find(rooms, item.id) == rooms.end()) rooms.push_back(item.id);
    for (const std::string& id : rooms) {
        Object* room = Instantiate("rooms/" + id);
        ASSERT_TRUE(room) << id;
        EXPECT_THAT(WedgingGaps(*room), testing::IsEmpty()) << id;
        room->DestroyImmediate();
    }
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
